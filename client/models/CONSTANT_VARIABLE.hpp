/*
 * Fixes the exact strings by which the client refers to things the compiler cannot check, such as
 * backend entries, saved settings, scenes, tags and methods called by name. Everything is a
 * compile-time constant, so there is no state and no order of use. A constant's name and its value
 * are independent: renaming the constant affects only the C++ code, while editing the value
 * changes what is looked up. The text constants are plain pointers, so compare them through
 * std::string or std::string_view; == between two of them compares addresses.
 */
#pragma once
// The shared vocabulary of backend keys, device-settings keys, scene names,
// tags and item ids. Code uses these instead of literals.

class CONSTANT_VARIABLE {
public:
    // No object is ever needed, since the members are static and are reached through the class
    // name.
    CONSTANT_VARIABLE() = delete;

    // Texts and formats.
    static constexpr const char* ANONIM_NAME = "Anonim";
    // A pattern in the .NET style, not one for strftime: MM is the month, mm the minutes and HH
    // the 24-hour clock. The fifth of March at 2:07 pm starts with 03/05 and ends with 14:07:00.
    // The text carries no time zone, so writer and reader must agree on one.
    static constexpr const char* DateStringFormat = "MM/dd/yyyy HH:mm:ss";
    static constexpr const char* STATUS_MATCH_DEFAULT = "default";
    static constexpr const char* MODE_DUEL = "one-vs-one";
    // Shares the prefix "one-vs-" with MODE_DUEL, so the whole text must be compared to tell the
    // modes apart.
    static constexpr const char* MODE_RUMBLE = "one-vs-many";
    // GetLevelParam does not consult this count. It goes by the size of the list it is given, so a
    // list with four entries still answers level 5 with its last entry.
    static constexpr int DIFFICULT_COUNT = 6;

    // Player data keys (user data and read-only data).
    static constexpr const char* KEY_PLAYER_TIER = "playerDataTier";
    static constexpr const char* KEY_PLAYER_SHOP = "userShop";
    // The same text as KEY_TITLE_REWARDED_CAMPAIGN. Player data and title data are separate
    // stores, so the constant chosen should show which store is being read.
    static constexpr const char* KEY_PLAYER_REWARDED_CAMPAIGN = "rewardedCampaign";
    static constexpr const char* KEY_PHONE_DATA = "phoneData";
    static constexpr const char* KEY_PUNISHMENT = "punishmentData";
    static constexpr const char* KEY_NEWBIE_QUEST = "newbieQuest";
    static constexpr const char* KEY_ON_BOARDING = "onBoarding";
    static constexpr const char* KEY_REBALANCE = "doneRebalance";
    static constexpr const char* KEY_LOTTERY = "lotteryData";
    // Same text as KEY_TITLE_ROULETTE, but this one names the player's own entry.
    static constexpr const char* KEY_ROULETTE = "rouletteData";
    static constexpr const char* KEY_GAME_TASK = "gameTaskData";
    // Same text as KEY_TITLE_DAILY_REWARD; changing one of the pair does not change the other.
    static constexpr const char* KEY_DAILY_REWARD = "dailyReward";

    // Title-data keys.
    static constexpr const char* KEY_TITLE_QUEST = "questNewbieData";
    static constexpr const char* KEY_TITLE_HISTORY_LEADERBOARD = "historyLeaderboardPage";
    static constexpr const char* KEY_TITLE_SHOP = "shop";
    static constexpr const char* KEY_TITLE_SURVEY = "survey";
    static constexpr const char* KEY_TITLE_TIER = "tierData";
    // The key of the ConfigVariable record, not of this class, despite the similar name.
    static constexpr const char* KEY_TITLE_CONFIG = "constantVariable";
    static constexpr const char* KEY_TITLE_URLDEF = "urlDefinition";
    static constexpr const char* KEY_TITLE_SDKCONFIG = "sdkConfiguration";
    static constexpr const char* KEY_TITLE_DEVID = "developerId";
    // Holds the BrandPlacementList record, whose contents are shuffled once per sign-in.
    static constexpr const char* KEY_TITLE_BRANDPLC = "newBrandPlacement";
    static constexpr const char* KEY_TITLE_LOTTERY_CONFIG = "lotteryConfig";
    static constexpr const char* KEY_TITLE_LOTTERY_SERVER = "lotteryServerDetails";
    static constexpr const char* KEY_TITLE_URLPOPUP = "URLPopup";
    static constexpr const char* KEY_TITLE_REWARDED_CAMPAIGN = "rewardedCampaign";
    static constexpr const char* KEY_TITLE_GAME_TASK = "questGameTask";
    // Begins with the whole of KEY_TITLE_GAME_TASK, so a prefix match on that key would also catch
    // this one; look both up by exact text.
    static constexpr const char* KEY_TITLE_GAME_TASK_VERSION = "questGameTaskVersion";
    // Holds the ApplovinPlacementId record, where FindAdsId then picks an id from one of its three
    // lists.
    static constexpr const char* KEY_TITLE_ADSPLACEMENT = "applovinPlacementId";
    static constexpr const char* KEY_TITLE_SCHEDULE = "eventSchedule";
    // Extends the text of KEY_TITLE_SCHEDULE and is a separate entry, so these two also need an
    // exact match.
    static constexpr const char* KEY_TITLE_SCDGENERAL = "eventScheduleContent";
    static constexpr const char* KEY_TITLE_SLOTMACHINE = "slotMachineGameData";
    static constexpr const char* KEY_TITLE_ISLAND = "islandData";
    static constexpr const char* KEY_TITLE_ROULETTE = "rouletteData";
    static constexpr const char* KEY_TITLE_DAILY_REWARD = "dailyReward";

    // Statistics.
    static constexpr const char* STAT_SLOT_EXP = "slotMachineExp";
    static constexpr const char* STAT_CHALLENGE_LIMIT = "challengeLimit";
    // A statistic, kept apart from the tier entry that KEY_PLAYER_TIER names in the player data.
    static constexpr const char* STAT_TIER_EXP = "tierExp";
    static constexpr const char* STAT_LOTTERY_KEY = "lotteryKey";

    // Cloud functions called directly by their callers.
    static constexpr const char* FUNC_AZURE_ROLLLOTTERY = "LotteryRollout";
    // The value shares no word with the constant's name, so search for both when tracing this
    // call.
    static constexpr const char* FUNC_AZURE_PLAYEVENT = "GenerateGameplayToken";
    static constexpr const char* FUNC_AZURE_REGISTERMATCH = "RegisterMatch";
    static constexpr const char* FUNC_AZURE_GETHISTORY = "GetMatchHistory";
    // The friend functions come in two families: the challenge calls act on a match invitation,
    // while the request, approve and reject calls act on the friendship itself. "ChallengeFriend"
    // and "RequestFriend" are therefore not interchangeable.
    static constexpr const char* FUNC_AZURE_FRIENDS_CHALLENGE_INVITE = "ChallengeFriend";
    static constexpr const char* FUNC_AZURE_FRIENDS_CHALLENGE_ACCEPT = "AcceptChallenge";
    static constexpr const char* FUNC_AZURE_FRIENDS_CHALLENGE_DENY = "DenyChallenge";
    static constexpr const char* FUNC_AZURE_FRIENDS_CHALLENGE_GETLIST = "GetChallengeList";
    static constexpr const char* FUNC_AZURE_FRIENDS_DELETE = "DeleteFriend";
    static constexpr const char* FUNC_AZURE_FRIENDS_GETLIST = "GetFriendsList";
    static constexpr const char* FUNC_AZURE_FRIENDS_REQUEST = "RequestFriend";
    static constexpr const char* FUNC_AZURE_FRIENDS_APPROVE = "ApproveFriendRequest";
    static constexpr const char* FUNC_AZURE_FRIENDS_REJECT = "RejectFriendRequest";
    static constexpr const char* FUNC_AZURE_ROLL_SLOTMACHINE = "RollSlotMachine";
    static constexpr const char* FUNC_AZURE_ADS_SLOTMACHINE = "GrantAdsRewardSlotMachine";
    // The ISLAND part of these names only groups them here; the function names sent do not all
    // contain it, as "FixBuilding" shows.
    static constexpr const char* FUNC_AZURE_ISLAND_GETISLANDDATA = "GetIslandData";
    static constexpr const char* FUNC_AZURE_ISLAND_UPGRADEISLAND = "UpgradeIsland";
    static constexpr const char* FUNC_AZURE_ISLAND_UPGRADEBUILDING = "UpgradeBuilding";
    static constexpr const char* FUNC_AZURE_ISLAND_FIXBUILDING = "FixBuilding";
    static constexpr const char* FUNC_AZURE_ISLAND_REDEEMSTORAGE = "RedeemStorage";
    static constexpr const char* FUNC_AZURE_ISLAND_SCOUTENEMY = "ScoutEnemy";
    static constexpr const char* FUNC_AZURE_ISLAND_RAIDSTORAGE = "RaidStorage";

    /// Cloud functions called through the gateway.
    class AzureFunctionName {
    public:
        // Like the outer class, this is only a scope for constants.
        AzureFunctionName() = delete;
        static constexpr const char* SpinRoulette = "SpinRoulette";
        // The three game-task claims are distinct functions for a task, a category and the
        // complete set, so passing the wrong constant still compiles but calls another function.
        static constexpr const char* ClaimGameTaskReward = "ClaimGameTaskReward";
        static constexpr const char* ClaimGameTaskCategoryReward = "ClaimGameTaskCategoryReward";
        static constexpr const char* ClaimGameTaskCompleteReward = "ClaimGameTaskCompleteReward";
        static constexpr const char* ClaimDailyReward = "ClaimDailyReward";
        static constexpr const char* ClaimBonusDailyReward = "ClaimBonusDailyReward";
        // The backend names this one differently from the constant.
        static constexpr const char* ClaimVerificationGameTask = "GameTaskVerification";
        static constexpr const char* ClaimAdjoeReward = "ClaimAdjoeReward";
        static constexpr const char* ClaimMyChipsReward = "ClaimMyChipsReward";
        static constexpr const char* ClaimNewbieQuest = "ClaimNewbieQuest";
        // Separate from ClaimSurveyReward below, although both begin with "ClaimSurvey".
        static constexpr const char* ClaimSurveyPollfish = "ClaimSurveyPollfish";
        static constexpr const char* ClaimSurveyReward = "ClaimSurveyReward";
        static constexpr const char* CleanPlayerData = "CleanPlayerData";
        static constexpr const char* NewPlayerInitialization = "NewPlayerInitialization";
        static constexpr const char* RebalancePlayerData = "RebalancePlayerData";
        static constexpr const char* ReferralPlayer = "ReferralPlayer";
        static constexpr const char* UnlockingTicketContainer = "UnlockingTicketContainer";
        static constexpr const char* UpgradeTier = "UpgradeTier";
    };

    // Catalog item classes.
    static constexpr const char* CLASS_INBOX = "ItemInbox";
    static constexpr const char* CLASS_VOUCHER = "Voucher";  // any class containing it is a voucher
    static constexpr const char* CLASS_FUNCTIONAL = "Functional";
    static constexpr const char* CLASS_REFERAL = "ReferalReward";
    // Contains "Voucher", so it also passes the containment test described at CLASS_VOUCHER. Code
    // that treats ticket vouchers differently has to test for this class first.
    static constexpr const char* CLASS_VOUCHER_TICKET = "VoucherTicket";
    static constexpr const char* CLASS_CONSUMABLE = "ConsumableItem";

    // Item ids.
    static constexpr const char* ITEM_GOLDEN_CASHBACK = "c_golden_ticket_cashback";
    // Differs from the golden id only in the middle word; the "c_" prefix is part of the id and
    // must be kept.
    static constexpr const char* ITEM_SILVER_CASHBACK = "c_silver_ticket_cashback";
    static constexpr const char* ITEM_ISLAND_BRICK = "islandBrick";
    static constexpr const char* ITEM_ISLAND_SHIELD = "islandShield";
    static constexpr const char* ITEM_ISLAND_CANNON = "islandCannon";
    // The single "s" belongs to the id. Items are matched by this exact text, so a respelled value
    // would no longer find them.
    static constexpr const char* ITEM_NEWBIE_PASPORT = "newbiePasport";

    // Device settings keys.
    static constexpr const char* pref_dontShowAnnouncement = "P_notifStarter";
    // Settings outlive the run that wrote them. If the text of a key in this group changes, values
    // already saved on a device stay under the old key and the setting reads as unset.
    static constexpr const char* pref_crrTimeShowAnnouncement = "P_timeStarter";
    static constexpr const char* pref_userAggrement = "P_userAggrement";
    static constexpr const char* pref_pushNotifToken = "P_pushNotifToken";
    static constexpr const char* pref_sessionLogin = "P_loginSession";
    static constexpr const char* pref_loginType = "P_loginType";
    static constexpr const char* pref_assetBundleVersion = "P_asbVersion";
    // The stored key bears no resemblance to the constant's name, so look for "P_secretIDLogin"
    // when inspecting saved settings.
    static constexpr const char* pref_VORKAID = "P_secretIDLogin";
    static constexpr const char* pref_pushNotifVersion = "P_pushNotifVersion";
    // The token, refresh id and expiry sit under three separate keys; writing or removing one
    // leaves the other two as they were.
    static constexpr const char* pref_googleToken = "P_googleToken";
    static constexpr const char* pref_googleRefreshId = "P_googleRefreshId";
    static constexpr const char* pref_googleExpire = "P_googleExpire";
    static constexpr const char* pref_volSFX = "P_volSFX";
    static constexpr const char* pref_volMusic = "P_volMusic";
    static constexpr const char* pref_confEffGameScore = "P_cnfEffGameGlb";
    static constexpr const char* pref_confEffJackpot = "P_cnfEffJack";
    static constexpr const char* pref_gameAdTimer = "P_gameTimerAds";
    static constexpr const char* pref_komikFlag = "P_komikFlag";
    static constexpr const char* pref_placementPlayfab = "P_playfabAPI";
    static constexpr const char* pref_ctDetailRumble = "P_ctDetailRumble";
    static constexpr const char* pref_tutorialSlot = "P_tutorialSlot";
    static constexpr const char* pref_tutorialFriend = "P_tutorialFriend";
    static constexpr const char* pref_tutorialIsland = "P_tutorialIsland";
    // Independent of pref_assetBundleVersion, which has its own key, so updating one version does
    // not update the other. The spelling of the constant has no effect on the saved key.
    static constexpr const char* pref_customAddrerssableVerion = "P_addressCustomVersion";

    // Scenes.
    static constexpr const char* LOADING_SCENE = "scene_Loading";
    // Scenes are identified by this text, so renaming a scene means changing the value here as
    // well.
    static constexpr const char* MENU_SCENE = "scene_Menu";
    static constexpr const char* LOGIN_SCENE = "scene_Login";
    static constexpr const char* SLOT_SCENE = "scene_SlotGame";
    static constexpr const char* ISLAND_SCENE = "scene_Island";
    static constexpr const char* EXITAPP_SCENE = "scene_ExitApp";

    // Object tags.
    static constexpr const char* TAG_GROUND = "ground";
    static constexpr const char* TAG_NONACTIVE = "nonActive";
    static constexpr const char* TAG_NAMPAN = "tag_nampan";
    static constexpr const char* TAG_FOOD = "tag_food";
    static constexpr const char* TAG_BOX = "theBox";
    // Tag texts are case-sensitive and follow no single style: "Player" has a capital while
    // "ground" has none.
    static constexpr const char* TAG_PLAYER = "Player";
    static constexpr const char* TAG_ENEMY = "Enemy";
    // This value and the next do not echo their constants, so an object carrying the tag is found
    // by searching for the value.
    static constexpr const char* TAG_HITPLAYER = "tapGame_baju";
    static constexpr const char* TAG_HITENEMY = "tapGame_emak";
    static constexpr const char* TAG_ROOF = "roof";
    static constexpr const char* TAG_ABILITY = "Ability";
    static constexpr const char* TAG_CANVAS_ACTIVE = "canvasActive";
    // The endings of these four tags equal the currency codes TG, TS, TP and MC; the other codes
    // in CURRENCY have no such tag here.
    static constexpr const char* TAG_ITEM_EFF_TG = "itemEffPos_TG";
    static constexpr const char* TAG_ITEM_EFF_TS = "itemEffPos_TS";
    static constexpr const char* TAG_ITEM_EFF_TP = "itemEffPos_TP";
    static constexpr const char* TAG_ITEM_EFF_MC = "itemEffPos_MC";

    // Methods started by delayed calls.
    static constexpr const char* MTD_DEACTIVE = "DeactiveThis";
    // The text must equal the name of the method to be called. Renaming that method alone still
    // compiles, but the delayed call no longer finds it.
    static constexpr const char* MTD_DESTROY = "DestroyThis";
    static constexpr const char* MTD_ACTIVE = "ActiveThis";

    // Characters.
    static constexpr char CHAR_CROSS = 'X';
    // These are single characters, not strings: adding two of them gives an int, and adding one to
    // a const char* moves the pointer. Append them to a std::string instead.
    static constexpr char CHAR_PLUS = '+';
    static constexpr char CHAR_MINUS = '-';
    // The colon, as between hours and minutes.
    static constexpr char CHAR_2POINT = ':';
    static constexpr char CHAR_SLASH = '/';
    static constexpr char CHAR_DOT = '.';
    static constexpr char CHAR_QUESTION = '?';
};
