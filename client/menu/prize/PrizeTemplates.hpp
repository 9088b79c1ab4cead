#pragma once
// The prize tab's templates, built in code: the tab canvas with its cashback
// rows and voucher cards, the three redeem forms, and the demo artwork of
// each voucher kind (VoucherReward assets under the catalog's image keys).
namespace content {
class ContentCatalog;
class TemplateCatalog;
} // namespace content
namespace engine {
class Transform;
}
namespace ui {
class InputField;
class Text;
struct RectSpec;
} // namespace ui
#include <string>

inline constexpr const char* kPrizeTabKey = "prfMenHdh_contentInventory";
inline constexpr const char* kFormPulsaKey = "prfMenHdh_redeemPulsa";
inline constexpr const char* kFormGameKey = "prfMenHdh_redeemGame";
inline constexpr const char* kFormBarangKey = "prfMenHdh_redeemBarang";

void RegisterPrizeTemplates(content::TemplateCatalog& templates, content::ContentCatalog& assets);
/// The redeem forms (RedeemFormTemplates.cpp).
void RegisterRedeemFormTemplates(content::TemplateCatalog& templates);

namespace prize {
/// A white input box with a placeholder; its text and placeholder are children "Text" and "Placeholder".
ui::InputField* CreateInput(std::string name, engine::Transform* parent, const ui::RectSpec& rect, std::string placeholder,
                            ui::Text** placeholderText = nullptr);
} // namespace prize
