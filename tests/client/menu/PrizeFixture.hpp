#pragma once
// Budi signed in on the local backend, in the menu, with the prize tab at
// hand: its paths, its cards, the wallets on both sides and the analytics.
#include <string>
#include <vector>

#include "client/models/CURRENCY.hpp"
#include "tests/support/client/ClientTest.hpp"

class HadiahVoucherClass;

namespace menu_test {

inline constexpr const char* kTab = "CanvasMenuRoot/CanvasRootParent/CanvasHadiah";
inline constexpr const char* kPrizeTabButton = "CanvasUpDown/Footer/TglHadiah";

class PrizeFixture : public testing_support::ClientTest {
protected:
    /// Signs in as Budi, enters the menu and opens the prize tab; true once its list is built.
    bool OpenPrizeTab();
    /// The live voucher cards of the tab, in list order.
    static std::vector<HadiahVoucherClass*> Cards();
    /// The path of the card of the item id (empty when there is none).
    static std::string CardPath(const std::string& itemId);
    static bool Shown(const std::string& path);
    /// Closes the shown one-button pop-up with its button.
    void ClosePopUp();
    static int Balance(CURRENCY currency);
    /// The balance the local backend keeps for Budi.
    int ServerBalance(const std::string& code);
    static bool HasResourceEvent(const std::string& type, const std::string& code, int64_t value, const std::string& source);
};

} // namespace menu_test
