/*
 * Keeps one JSON tree per database address and tells path listeners about writes. A path is split
 * into segments, the tree is read or changed along them, and the joined form is compared with the
 * listeners' paths to choose who hears of it. Value deliveries are queued with a listener id only;
 * path, handler and value are looked up when the queue runs. Queued calls watch alive_, so
 * replacing it in Reset or destroying the database silences them.
 */
#include "platform/services/RealtimeDatabase.hpp"

#include <map>

#include <nlohmann/json.hpp>

#include "platform/engine/Json.hpp"
#include "platform/engine/JsonRecord.hpp"
#include "platform/engine/MainThreadQueue.hpp"

namespace services {

namespace {

// Empty pieces are dropped, so "/a//b/" and "a/b" both give {a, b}, while "" and "/" give no
// segments, which stands for the root.
std::vector<std::string> Segments(std::string_view path) {
    std::vector<std::string> out;
    size_t start = 0;
    while (start <= path.size()) {
        const size_t slash = path.find('/', start);
        const size_t end = slash == std::string_view::npos ? path.size() : slash;
        if (end > start) out.emplace_back(path.substr(start, end - start));
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return out;
}

// Joining the result of Segments gives the one normal spelling of a path; Related compares text,
// so both of its arguments must be in this form.
std::string Join(const std::vector<std::string>& segments) {
    std::string out;
    for (const auto& s : segments) {
        if (!out.empty()) out += '/';
        out += s;
    }
    return out;
}

// True when one path lies at or below the other: a write there changes what a listener sees.
bool Related(const std::string& a, const std::string& b) {
    const std::string& shorter = a.size() <= b.size() ? a : b;
    const std::string& longer = a.size() <= b.size() ? b : a;
    // The root is related to every path. It needs its own case because the '/' test below would
    // look at the first character of the longer path and fail.
    if (shorter.empty()) return true;
    // A shared prefix counts only when it ends at a segment boundary: "a/b" is related to "a/b/c",
    // but not to "a/bc", where the character after the prefix is 'c'.
    return longer.compare(0, shorter.size(), shorter) == 0 && (longer.size() == shorter.size() || longer[shorter.size()] == '/');
}

} // namespace

struct RealtimeDatabase::Tree {
    Json root = nullptr;

    // The result points into the tree, so it must be used before the next write. A step through
    // anything but an object finds nothing, and a stored null counts as absent.
    const Json* Find(const std::vector<std::string>& segments) const {
        const Json* node = &root;
        for (const auto& s : segments) {
            if (!node->is_object()) return nullptr;
            auto it = node->find(s);
            if (it == node->end()) return nullptr;
            node = &*it;
        }
        return node->is_null() ? nullptr : node;
    }

    void Set(const std::vector<std::string>& segments, Json value) {
        if (segments.empty()) {
            root = std::move(value);
            return;
        }
        // Null means removal and must be handled before the walk below, which would create the
        // missing parents of a value that is to be deleted.
        if (value.is_null()) {
            Remove(root, segments, 0);
            return;
        }
        Json* node = &root;
        for (const auto& s : segments) {
            // A value in the way gives place to an object: with 5 stored at "a", setting "a/b" to
            // 1 turns "a" into {"b":1}. Missing levels start as null and are built the same way.
            if (!node->is_object()) *node = Json::object();
            node = &(*node)[s];
        }
        *node = std::move(value);
    }

    // Removes the leaf and every parent it leaves empty, as the service does.
    static void Remove(Json& node, const std::vector<std::string>& segments, size_t index) {
        // Needs at least one segment; Set has already dealt with the root. Nothing changes when
        // the path doesn't exist.
        if (!node.is_object()) return;
        auto it = node.find(segments[index]);
        if (it == node.end()) return;
        if (index + 1 == segments.size()) {
            node.erase(it);
            return;
        }
        Remove(*it, segments, index + 1);
        // Checked after the recursion, so emptiness travels upwards: removing "a/b/c" can empty
        // "b", and erasing "b" can then empty "a".
        if (it->is_object() && it->empty()) node.erase(it);
    }
};

std::string DatabaseReference::Key() const {
    const auto slash = path_.rfind('/');
    return slash == std::string::npos ? path_ : path_.substr(slash + 1);
}

DatabaseReference DatabaseReference::Child(std::string_view path) const {
    auto segments = Segments(path_);
    for (auto& s : Segments(path)) segments.push_back(std::move(s));
    return DatabaseReference(database_, Join(segments));
}

int DatabaseReference::AddValueChanged(ValueChangedHandler handler) const {
    return database_ ? database_->AddListener(path_, std::move(handler)) : 0;
}

void DatabaseReference::RemoveValueChanged(int id) const {
    if (database_) database_->RemoveListener(id);
}

RealtimeDatabase::RealtimeDatabase(std::string url)
    : url_(std::move(url)), tree_(std::make_unique<Tree>()), alive_(std::make_shared<int>(0)) {}
// Defined here, where Tree is complete, because the unique_ptr member needs the full type to
// delete it.
RealtimeDatabase::~RealtimeDatabase() = default;

namespace {
// The map owns the databases through pointers, so their addresses stay fixed as it grows and
// references can keep a raw pointer. The transparent comparison allows lookup by string_view.
std::map<std::string, std::unique_ptr<RealtimeDatabase>, std::less<>>& Instances() {
    static std::map<std::string, std::unique_ptr<RealtimeDatabase>, std::less<>> instances;
    return instances;
}
} // namespace

RealtimeDatabase& RealtimeDatabase::DefaultInstance() { return GetInstance(""); }

RealtimeDatabase& RealtimeDatabase::GetInstance(std::string_view url) {
    auto& instances = Instances();
    auto it = instances.find(url);
    if (it == instances.end())
        it = instances.emplace(std::string(url), std::unique_ptr<RealtimeDatabase>(new RealtimeDatabase(std::string(url)))).first;
    return *it->second;
}

int RealtimeDatabase::AddListener(const std::string& path, DatabaseReference::ValueChangedHandler handler) {
    const int id = nextListenerId_++;
    listeners_.push_back(Listener{id, path, std::move(handler)});
    // Queued rather than called, so the caller has the id before the handler first runs.
    DeliverValue(id);
    return id;
}

void RealtimeDatabase::RemoveListener(int id) {
    std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
}

// The value is read at delivery, so a listener sees the latest state, and one
// detached meanwhile hears nothing.
void RealtimeDatabase::DeliverValue(int listenerId) {
    std::weak_ptr<int> alive = alive_;
    // Only the id is captured. Two writes before the queue runs post two calls, and both report
    // the second value.
    engine::MainThreadQueue::Main().Post([this, alive, listenerId]() {
        if (alive.expired()) return;
        for (const auto& l : listeners_) {
            if (l.id != listenerId) continue;
            ValueChangedEventArgs args{GetRawJsonValue(l.path), std::nullopt};
            // Copied because the handler may add or remove listeners, which could move or destroy
            // the entry it is running from.
            auto handler = l.handler;
            if (handler) handler(args);
            return;
        }
    });
}

bool RealtimeDatabase::SetRawJsonValue(std::string_view path, std::string_view rawJson) {
    // Parsed before the tree is touched, so bad text leaves both data and listeners alone.
    Json value = jsonrecord::ParseJson(rawJson);
    if (value.is_discarded()) return false;
    const auto segments = Segments(path);
    tree_->Set(segments, std::move(value));
    const std::string written = Join(segments);
    for (const auto& l : listeners_)
        if (Related(l.path, written)) DeliverValue(l.id);
    return true;
}

std::optional<std::string> RealtimeDatabase::GetRawJsonValue(std::string_view path) const {
    const Json* node = tree_->Find(Segments(path));
    if (!node) return std::nullopt;
    return node->dump();
}

void RealtimeDatabase::FailListeners(std::string_view path, DatabaseError error) {
    const std::string failed = Join(Segments(path));
    std::vector<DatabaseReference::ValueChangedHandler> handlers;
    std::erase_if(listeners_, [&](const Listener& l) {
        // Related also accepts listeners above the path; the length test leaves those attached.
        // Failing "a/b" detaches "a/b" and "a/b/c" but keeps "a".
        if (!Related(l.path, failed) || l.path.size() < failed.size()) return false;
        handlers.push_back(l.handler);
        return true;
    });
    std::weak_ptr<int> alive = alive_;
    for (auto& h : handlers) {
        // Carries the handler itself, since the listener is already gone from listeners_ and a
        // lookup by id would find nothing.
        engine::MainThreadQueue::Main().Post([alive, h, error]() {
            if (!alive.expired() && h) h(ValueChangedEventArgs{std::nullopt, error});
        });
    }
}

void RealtimeDatabase::Reset() {
    tree_ = std::make_unique<Tree>();
    listeners_.clear();
    nextListenerId_ = 1;
    persistenceEnabled_ = true;
    // Dropping the old token expires every queued call. This matters because ids restart at 1: an
    // old delivery could otherwise reach a new listener with the same id.
    alive_ = std::make_shared<int>(0);
}

void RealtimeDatabase::ResetAllForTests() {
    // Instances are emptied, not destroyed, so existing references keep a valid database pointer.
    for (auto& [url, db] : Instances()) db->Reset();
}

} // namespace services
