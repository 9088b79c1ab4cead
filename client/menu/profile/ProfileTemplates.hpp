#pragma once
// The profile screen's templates, built in code: the profile canvas with its
// biodata rows, the name and e-mail editors, the phone panels, the FAQ panel
// and the avatar-and-frame editor.
namespace content {
class TemplateCatalog;
}

namespace profile_keys {
inline constexpr const char* Canvas = "prfMenProf_canvasProfile";
inline constexpr const char* UpdateNama = "prfMenProf_updateNama";
inline constexpr const char* UpdateEmail = "prfMenProf_updateEmail";
inline constexpr const char* Faq = "prfMenProf_faq";
inline constexpr const char* ChangePhone = "prfMenProf_changePhone";
inline constexpr const char* BatalHP = "prfMenProf_batalHP";
inline constexpr const char* CostumeProfile = "prfMenProf_costumeProfile";
} // namespace profile_keys

void RegisterProfileTemplates(content::TemplateCatalog& templates);
