/*
 * Fills the catalogues with what the menu needs and then records which of its screens can be
 * opened. RegisterMenuContent registers the scene builder, the templates and the demo data, and
 * finishes with ResolveMenuLocations, which turns the registered template keys into the optional
 * locations of AddressLocationMenu. A location left empty means that its template was not
 * registered at that moment. ResetMenuForTests is separate: it returns the menu's static state to
 * its starting point between tests.
 */
#include "client/menu/MenuContent.hpp"

#include <optional>
#include <string>
#include <utility>

#include "client/behaviour/CurrencyRewardTemplates.hpp"
#include "client/menu/FooterMovement.hpp"
#include "client/menu/MenuSceneBuilder.hpp"
#include "client/menu/MenuUIConnector.hpp"
#include "client/menu/MenuSceneV2Manager.hpp"
#include "client/menu/event/EventPropertyDuelDisplayer.hpp"
#include "client/menu/event/MenuMainGameManager.hpp"
#include "client/menu/profile/ProfileIconInitializer.hpp"
#include "client/menu/event/EventTemplates.hpp"
#include "client/menu/event/GeneralEventContent.hpp"
#include "client/menu/campaign/CampaignTemplates.hpp"
#include "client/menu/dailyreward/DailyRewardTemplates.hpp"
#include "client/menu/friends/FriendChallengeList.hpp"
#include "client/menu/friends/FriendChallengeManager.hpp"
#include "client/menu/friends/FriendTemplates.hpp"
#include "client/menu/history/HistoryMatchManager.hpp"
#include "client/menu/history/HistoryTemplates.hpp"
#include "client/menu/profile/CancelUpdatePhone.hpp"
#include "client/menu/profile/DemoProfileItems.hpp"
#include "client/menu/profile/FrameProfileDisplayer.hpp"
#include "client/menu/profile/ProfileTemplates.hpp"
#include "client/menu/profile/UpdatePhoneNumber.hpp"
#include "client/menu/gametask/GameTaskTemplates.hpp"
#include "client/menu/quest/DemoRewardBundles.hpp"
#include "client/menu/quest/QuestTemplates.hpp"
#include "client/menu/tier/TierPopupDisplayer.hpp"
#include "client/menu/tier/TierTemplates.hpp"
#include "client/menu/onboarding/OnBoardingMenuManager.hpp"
#include "client/menu/onboarding/OnBoardingTemplates.hpp"
#include "client/menu/popup/PopupTemplates.hpp"
#include "client/menu/offerwall/OfferwallTemplates.hpp"
#include "client/menu/shop/ShopTemplates.hpp"
#include "client/menu/shop/TukarZeltoKoinDisplayer.hpp"
#include "client/menu/referral/ReferralTemplates.hpp"
#include "client/menu/survey/MultipleChoiceHandler.hpp"
#include "client/menu/survey/SurveyFillDisplayer.hpp"
#include "client/menu/survey/SurveyManager.hpp"
#include "client/menu/survey/SurveyTemplates.hpp"
#include "client/menu/notification/NotificationManager.hpp"
#include "client/menu/notification/NotificationTemplates.hpp"
#include "client/menu/setting/SettingTemplates.hpp"
#include "client/menu/special/SpecialEventTemplates.hpp"
#include "client/menu/web/WebViewTemplates.hpp"
#include "client/menu/prize/PrizeTemplates.hpp"
#include "client/menu/lottery/LotteryTemplates.hpp"
#include "client/menu/roulette/RoulettePageManager.hpp"
#include "client/menu/roulette/RouletteTemplates.hpp"
#include "client/menu/prize/VoucherRedeemDisplayer.hpp"
#include "client/models/AddressLocationMenu.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "client/models/DataCenter.hpp"
#include "platform/content/ContentCatalog.hpp"
#include "platform/content/SceneCatalog.hpp"
#include "platform/content/TemplateCatalog.hpp"

namespace {

// The demo title's artwork; pictures are named by their keys.
void RegisterDemoAssets(content::ContentCatalog& assets) {
    // The events' cards, and the demo game's mission button ("assetId" of its mission set).
    for (const char* event : {"ev1", "ev2", "icon_catch"})
        assets.RegisterDataAsset(event, GeneralEventContent{.iconGameList = {"iconGame_JewelCatch"},
                                                            .bannerGameDetail = {"bannerGame_JewelCatch"}});
    // The event key leads to further keys and not to pictures. "iconGame_BlockPuzzle" is the same
    // key that result_screen::RegisterGameIcon builds for the name "BlockPuzzle", so the spelling
    // after the underscore has to agree with the game's own.
    assets.RegisterDataAsset("ev_blockpuzzle", GeneralEventContent{.iconGameList = {"iconGame_BlockPuzzle"},
                                                                  .bannerGameDetail = {"bannerGame_BlockPuzzle"}});
    assets.RegisterDataAsset("ev_chicken", GeneralEventContent{.iconGameList = {"iconGame_ChickenTap"},
                                                               .bannerGameDetail = {"bannerGame_ChickenTap"}});
    assets.RegisterDataAsset("ev_box", GeneralEventContent{.iconGameList = {"iconGame_BoxJump"},
                                                       .bannerGameDetail = {"bannerGame_BoxJump"}});
    assets.RegisterDataAsset("ev_slingshot", GeneralEventContent{.iconGameList = {"iconGame_Slingshot"},
                                                             .bannerGameDetail = {"bannerGame_Slingshot"}});
    // An event key need not resemble its game: "ev3" shows MinionCrush. Only the strings inside
    // the lists tie a card to a game.
    assets.RegisterDataAsset("ev3", GeneralEventContent{.iconGameList = {"iconGame_MinionCrush"},
                                                        .bannerGameDetail = {"bannerGame_MinionCrush"}});
    assets.RegisterDataAsset("ev_shooter", GeneralEventContent{.iconGameList = {"iconGame_MonsterShoot"},
                                                               .bannerGameDetail = {"bannerGame_MonsterShoot"}});
    RegisterDemoProfileItems(assets);
}

} // namespace

// The template registrations have to come before ResolveMenuLocations, which looks at the
// catalogue as it is at that moment. A new menu screen therefore needs its registration above that
// call and, if it is opened through AddressLocationMenu, a row in the table there.
void RegisterMenuContent() {
    // The builder is passed as a function and not called here, so registering the menu creates
    // none of its scene.
    content::SceneCatalog::Main().RegisterScene(CONSTANT_VARIABLE::MENU_SCENE, BuildMenuScene);
    content::TemplateCatalog& templates = content::TemplateCatalog::Main();
    RegisterEventTemplates(templates);
    RegisterOnBoardingTemplates(templates);
    RegisterPopupTemplates(templates);
    RegisterShopTemplates(templates);
    RegisterOfferwallTemplates(templates);
    RegisterReferralTemplates(templates);
    RegisterSurveyTemplates(templates);
    RegisterSpecialEventContent(templates, content::ContentCatalog::Main());
    RegisterNotificationContent(templates, content::ContentCatalog::Main());
    RegisterSettingTemplates(templates);
    RegisterWebViewTemplates(templates);
    RegisterGameTaskScreen(templates);
    RegisterDailyRewardTemplates(templates);
    RegisterQuestTemplates(templates);
    RegisterTierTemplates(templates);
    RegisterCampaignTemplates(templates);
    // These bundles go to the content catalogue, which holds data assets, and not to the template
    // catalogue that ResolveMenuLocations checks.
    RegisterDemoRewardBundles(content::ContentCatalog::Main());
    RegisterPrizeTemplates(templates, content::ContentCatalog::Main());
    RegisterLotteryTemplates(templates);
    RegisterRouletteTemplates(templates);
    RegisterFriendTemplates(templates);
    RegisterHistoryTemplates(templates, content::ContentCatalog::Main());
    RegisterProfileTemplates(templates);
    RegisterDemoAssets(content::ContentCatalog::Main());
    // Kept last: a template registered after this point leaves its location empty until
    // ResolveMenuLocations runs again.
    ResolveMenuLocations();
}

// Can be called repeatedly. Each pass rewrites every slot in the table, so a location follows its
// template both when it appears and when it is no longer registered.
void ResolveMenuLocations() {
    using Slot = std::optional<content::ResourceLocation>;
    // Pairs the address of each static location with its template key. Most keys are shared
    // constants, but the insufficient-ticket and shop keys are written out, so renaming one of
    // those templates means changing it here too. A mismatch raises no error; the slot simply
    // stays empty.
    const std::pair<Slot*, const char*> slots[] = {
        {&AddressLocationMenu::locCanvasOnboarding, kOnBoardingCanvasKey},
        {&AddressLocationMenu::locPrefabAnnouncement, kAnnouncementKey},
        {&AddressLocationMenu::locPrefabAllGeneralEvent, kAllGeneralEventKey},
        {&AddressLocationMenu::locPrefabGeneralEventDetail, kGeneralEventDetailKey},
        {&AddressLocationMenu::locPrefabSubSpecialEvent, kCategorySpecialEventKey},
        {&AddressLocationMenu::locPrefabSpecialEventDetail, kSpecialEventDetailKey},
        {&AddressLocationMenu::locPrefabCanvasNotif, kNotificationCanvasKey},
        {&AddressLocationMenu::locPrefabGameTask, gametask_keys::MainCanvas},
        {&AddressLocationMenu::locDailyReward, dailyreward_keys::Panel},
        {&AddressLocationMenu::locNewbieQuestPanel, quest_keys::Widget},
        {&AddressLocationMenu::locTierPopup, tier_keys::Popup},
        {&AddressLocationMenu::locCanvasInsuffTicketVerti, "prfObjGlob_insuffVerti"},
        {&AddressLocationMenu::locCanvasInsuffTicketHori, "prfObjGlob_insuffHori"},
        {&AddressLocationMenu::locUpDownHadiah, kPrizeTabKey},
        {&AddressLocationMenu::locPrefabLotteryCoupon, lottery_keys::MainCanvas},
        {&AddressLocationMenu::locPrefabRoulette, roulette_keys::MainCanvas},
        {&AddressLocationMenu::locUpDownShop, "prfMenShp_contentPanelToko"},
        {&AddressLocationMenu::locUpDownResult, history_keys::ResultTab},
        {&AddressLocationMenu::locUpDownFriends, friend_keys::MainCanvas},
        {&AddressLocationMenu::locUpDownProfile, profile_keys::Canvas},
        {&AddressLocationMenu::locPrefabMission, kOfferwallPanelKey},
        {&AddressLocationMenu::locPrefabTapJoy, kTapJoyPanelKey},
        {&AddressLocationMenu::locPrefabTicketSilver, CurrencyRewardTemplateKey(CURRENCY::TS)},
        {&AddressLocationMenu::locPrefabTicketGolden, CurrencyRewardTemplateKey(CURRENCY::TG)},
        {&AddressLocationMenu::locPrefabTicketPlatinum, CurrencyRewardTemplateKey(CURRENCY::TP)},
        {&AddressLocationMenu::locPrefabZeltoCoin, CurrencyRewardTemplateKey(CURRENCY::MC)},
    };
    const content::TemplateCatalog& templates = content::TemplateCatalog::Main();
    // The binding is const, but `slot` is a pointer, so the location behind it can still be
    // written.
    for (const auto& [slot, key] : slots) {
        // With "prfMenShp_contentPanelToko" registered, locUpDownShop holds that key twice plus
        // the type "GameObject"; without it the slot is empty.
        if (templates.HasTemplate(key)) *slot = content::ResourceLocation{key, key, "GameObject"};
        else slot->reset();
    }
}

// Static members outlive the scenes that filled them, so one test could otherwise see the
// handlers, instances and cached values of the one before. Any new static in the menu that a test
// can change belongs here as well. The catalogues and the AddressLocationMenu slots are left
// alone.
void ResetMenuForTests() {
    // Handlers left from an earlier scene would be run by the next broadcast; once cleared,
    // menu::ReleaseMenuReferences finds no subscribers and invokes nothing.
    MenuSceneV2Manager::DRefreshCurrencyUI.Clear();
    MenuSceneV2Manager::DReleaseReferenceMenu.Clear();
    ProfileIconInitializer::DRefreshProfileUI.Clear();
    // Single callbacks are set to null, unlike the broadcasts around them, which are cleared of
    // their subscribers.
    FrameProfileDisplayer::DPreviewFrame = nullptr;
    FrameProfileDisplayer::DPreviewAvatar = nullptr;
    EventPropertyDuelDisplayer::_exitSceneAction = nullptr;
    MenuMainGameManager::directOpenGameAll = false;
    // Until a new connector sets this, menu::ShowMainCanvases returns without doing anything.
    MenuUIConnector::Instance.Reset();
    // FooterMovement::Awake takes this place only while it is empty, so resetting it lets the next
    // test's footer become the instance.
    FooterMovement::instance.Reset();
    OnBoardingMenuManager::Instance.Reset();
    TukarZeltoKoinDisplayer::BuyCallback = nullptr;
    SurveyFillDisplayer::instance = nullptr;
    SurveyManager::DRefreshSurvey.Clear();
    MultipleChoiceHandler::OnPointerDownEvent = nullptr;
    // Icons and pooled entries collected for notifications are dropped together, so the next test
    // starts with neither.
    NotificationManager::assetIconNotif.clear();
    NotificationManager::poolNotifUnit = {};
    TierPopupDisplayer::Instance.Reset();
    VoucherRedeemDisplayer::acceptedClaims.clear();
    RoulettePageManager::OnSpinRoulette = false;
    // The friend's id and name are cleared along with the cached pictures, so that no earlier
    // choice of friend carries over into the next test.
    FriendChallengeList::assetGameHistory.clear();
    FriendChallengeManager::friendId.clear();
    FriendChallengeManager::friendName.clear();
    HistoryMatchManager::assetGameHistory.clear();
    UpdatePhoneNumber::onChangePhoneEvent = nullptr;
    CancelUpdatePhone::onChangePhoneEvent = nullptr;
}
