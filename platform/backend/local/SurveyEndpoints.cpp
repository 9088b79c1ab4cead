// URL_SendingSurvey: a survey's answers ({"playerID", "surveyID",
// "resultSurvey": the answers' JSON text}) from a known player for a survey
// of the title, kept in memory. URL_GetLocation: the region lookup of the
// survey pages, {"type": "state"} for the provinces, {"type": "city",
// "stateId"} for one province's cities, answered as {"code", "error",
// "message", "detail": [{"name", "id"}]} (in the table's order, unsorted).
#include <string>
#include <vector>

#include "platform/backend/local/CloudReply.hpp"
#include "platform/backend/local/LocalBackend.hpp"
#include "platform/backend/local/LocalBackendImpl.hpp"
#include "platform/backend/local/WebEndpoints.hpp"

namespace backend {
namespace {

// Upper limit on the answers held in memory. Once 200 are kept, the next accepted submission
// pushes out the oldest one.
constexpr size_t kMaxAnswers = 200;

struct Region {
    const char* name;
    int id;
    // For a city this is the `id` of its province, so Kota Bogor (3271) carries 32 and belongs to
    // Jawa Barat.
    int stateId;  // 0 for a province
};

// A small demo table.
constexpr Region kRegions[] = {
    {"Jawa Barat", 32, 0},           {"Aceh", 11, 0},                {"DKI Jakarta", 31, 0},
    {"Jawa Timur", 35, 0},           {"Bali", 51, 0},                {"Kota Bandung", 3273, 32},
    {"Kota Bekasi", 3275, 32},       {"Kota Bogor", 3271, 32},       {"Kota Banda Aceh", 1171, 11},
    {"Kota Lhokseumawe", 1173, 11},  {"Kota Jakarta Selatan", 3174, 31}, {"Kota Jakarta Pusat", 3171, 31},
    {"Kota Surabaya", 3578, 35},     {"Kota Malang", 3573, 35},      {"Kota Denpasar", 5171, 51},
};

// The same `code` goes into the response and into its JSON body. The failures in GetLocation pass
// an empty array as `detail`, so a reader can loop over it without testing the code first.
LocalWebResponse RegionAnswer(int code, const std::string& error, const std::string& message, Json detail) {
    const Json body{{"code", code}, {"error", error}, {"message", message}, {"detail", std::move(detail)}};
    return LocalWebResponse{code, "application/json", body.dump()};
}

// One filter serves both lookups because provinces carry 0 as their `stateId`. RegionsOf(0) gives
// the five provinces, while RegionsOf(32) gives Kota Bandung, Kota Bekasi and Kota Bogor. An id
// without cities gives an empty array.
Json RegionsOf(int stateId) {
    Json list = Json::array();
    for (const Region& region : kRegions)
        if (region.stateId == stateId) list.push_back(Json{{"name", region.name}, {"id", region.id}});
    return list;
}

// Both conditions matter: 3273 is in the table but belongs to 32, so it is refused as a province.
// 0 is no region's id, so a city request with `stateId` 0 cannot reach RegionsOf(0) and list the
// provinces.
bool IsProvince(int id) {
    for (const Region& region : kRegions)
        if (region.stateId == 0 && region.id == id) return true;
    return false;
}

LocalWebResponse GetLocation(const LocalWebRequest& request) {
    const Json body = jsonrecord::ParseJson(request.body);
    if (!body.is_object()) return RegionAnswer(400, "InvalidBody", "Permintaan tidak valid", Json::array());
    const std::string type = Text(body, "type");
    if (type == "state") return RegionAnswer(200, "", "OK", RegionsOf(0));
    if (type == "city") {
        const auto state = body.find("stateId");
        // The order of the tests counts: the iterator is used only after the end check, and
        // get<int>() only on an integer. The text "32" is therefore answered with 404, the number
        // 32 with its cities.
        if (state == body.end() || !state->is_number_integer() || !IsProvince(state->get<int>()))
            return RegionAnswer(404, "UnknownState", "Provinsi tidak ditemukan", Json::array());
        return RegionAnswer(200, "", "OK", RegionsOf(state->get<int>()));
    }
    return RegionAnswer(400, "UnknownType", "Jenis wilayah tidak dikenal", Json::array());
}

// The title data is parsed again on each call, so the check follows its current content. An empty
// id is refused up front and cannot match an entry whose own id is empty.
bool IsTitleSurvey(const LocalBackend::Impl& state, const std::string& surveyId) {
    const Json title = ParsedObject(state.content.titleData.Find("survey"));
    const auto list = title.find("listSurvey");
    if (surveyId.empty() || list == title.end() || !list->is_array()) return false;
    for (const Json& entry : *list)
        if (entry.is_object() && Text(entry, "surveyId") == surveyId) return true;
    return false;
}

} // namespace

void RegisterSurveyEndpoints(LocalBackend& backend) {
    backend.RegisterWebEndpoint("POST", "/SendingSurvey", [](LocalBackend::Impl& state, const LocalWebRequest& request) {
        const Json body = jsonrecord::ParseJson(request.body);
        if (!body.is_object()) return LocalWebResponse::Envelope(400, "InvalidBody", "Jawaban survei tidak valid");
        const std::string player = Text(body, "playerID");
        if (player.empty() || !state.store.Exists(player))
            return LocalWebResponse::Envelope(404, "UnknownPlayer", "Pemain tidak ditemukan");
        if (!IsTitleSurvey(state, Text(body, "surveyID")))
            return LocalWebResponse::Envelope(404, "UnknownSurvey", "Survei tidak ditemukan");
        // The answers are JSON text inside a JSON string, so they need a second parse. The inner
        // object must hold an array under the same name, as in {"resultSurvey": [...]}; an empty
        // array is accepted.
        const Json answers = jsonrecord::ParseJson(Text(body, "resultSurvey"));
        const auto pages = answers.is_object() ? answers.find("resultSurvey") : answers.end();
        if (!answers.is_object() || pages == answers.end() || !pages->is_array())
            return LocalWebResponse::Envelope(400, "InvalidAnswers", "Jawaban survei tidak valid");
        // Room is made before the push, so the list stays within the limit. The request body is
        // kept whole as received, player and survey ids included, and a repeated submission
        // becomes another entry.
        if (state.surveyAnswers.size() >= kMaxAnswers) state.surveyAnswers.erase(state.surveyAnswers.begin());
        state.surveyAnswers.push_back(request.body);
        return LocalWebResponse::Envelope(200);
    });
    backend.RegisterWebEndpoint("POST", "/GetLocation",
                                [](LocalBackend::Impl&, const LocalWebRequest& request) { return GetLocation(request); });
}

} // namespace backend
