/*
 * Keeps named values encrypted with AES-256-GCM, in memory and, once a folder is open, in two
 * files there: the random key and the entries. Open runs LoadLocked, which reads or creates the
 * key and then parses the entries; they stay encrypted in entries_ until Read decrypts the one
 * asked for. Write and Delete change a copy of the map and adopt it only after SaveLocked
 * succeeds. The calls that use the entries take mutex_, and the helpers ending in Locked rely on
 * that.
 */
#include "platform/storage/ProtectedKeyStore.hpp"

#include <filesystem>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sys/stat.h>

#include "platform/engine/Log.hpp"
#include "platform/engine/PrivateFolder.hpp"
#include "platform/storage/DataFiles.hpp"

namespace storage {
namespace {

constexpr uint8_t kMagic[4] = {'Z', 'P', 'K', '1'};
// Sanity bound for lengths read back from the file, so a damaged length cannot ask for gigabytes.
constexpr uint32_t kMaxField = 16u * 1024u * 1024u;

// Least significant byte first, whatever the machine's own order: 258 is written as 2, 1, 0, 0,
// and Reader::U32 rebuilds it as 2 + 1 * 256.
void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// Reads the file's bytes front to back without copying them, so the vector must outlive the
// reader. A Take that asks for more than is left fails without moving pos_ or touching its output.
class Reader {
public:
    explicit Reader(const std::vector<uint8_t>& bytes) : bytes_(bytes) {}
    bool AtEnd() const { return pos_ == bytes_.size(); }
    bool Take(uint8_t* out, size_t n) {
        if (bytes_.size() - pos_ < n) return false;
        std::copy_n(bytes_.begin() + static_cast<std::ptrdiff_t>(pos_), n, out);
        pos_ += n;
        return true;
    }
    bool U32(uint32_t& v) {
        uint8_t b[4];
        if (!Take(b, 4)) return false;
        v = uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
        // A length above kMaxField counts as damage. Its four bytes are consumed all the same, so
        // the caller must stop on false.
        return v <= kMaxField;
    }

private:
    const std::vector<uint8_t>& bytes_;
    size_t pos_ = 0;
};

// Frees the OpenSSL context on each way out of Read and Write. ctx is null when the allocation
// failed, so their call chains test it first.
struct CipherContext {
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    ~CipherContext() { EVP_CIPHER_CTX_free(ctx); }
};

std::string PathIn(const std::string& folder, const char* name) {
    return (std::filesystem::path(folder) / name).string();
}

// Keeps a damaged file for inspection, out of the store's way; false when it stays in the way.
bool MoveAside(const std::string& path) {
    if (!DataFiles::Exists(path)) return true;
    std::error_code ec;
    std::filesystem::rename(path, path + ".damaged", ec);
    return !ec;
}

} // namespace

ProtectedKeyStore::ProtectedKeyStore() { ResetLocked(); }

ProtectedKeyStore::ProtectedKeyStore(const std::string& folder) {
    ResetLocked();
    Open(folder);
}

// OPENSSL_cleanse is used because a compiler may drop a plain memset of memory that is about to
// die.
ProtectedKeyStore::~ProtectedKeyStore() { OPENSSL_cleanse(key_.data(), key_.size()); }

ProtectedKeyStore& ProtectedKeyStore::Device() {
    static ProtectedKeyStore store;
    return store;
}

void ProtectedKeyStore::OpenDevice(const std::string& folder) { Device().Open(folder); }

void ProtectedKeyStore::UseInMemoryDevice() { Device().OpenInMemory(); }

// Leaves an empty store that lives in memory: with folder_ empty, SaveLocked skips the disk. The
// entries go together with the key, since nothing encrypted under the old key can be read with the
// new one. openFailed_ is left to the caller.
void ProtectedKeyStore::ResetLocked() {
    entries_.clear();
    folder_.clear();
    if (RAND_bytes(key_.data(), static_cast<int>(key_.size())) != 1)
        engine::Log::Error("ProtectedKeyStore: no secure random source for the memory key");
}

void ProtectedKeyStore::OpenInMemory() {
    std::lock_guard lock(mutex_);
    ResetLocked();
    openFailed_ = false;
}

bool ProtectedKeyStore::IsPersistent() const {
    std::lock_guard lock(mutex_);
    return !folder_.empty();
}

bool ProtectedKeyStore::Open(const std::string& folder) {
    std::lock_guard lock(mutex_);
    ResetLocked();
    openFailed_ = false;
    if (LoadLocked(folder)) return true;
    engine::Log::Error("ProtectedKeyStore: cannot open the store in " + folder + "; credentials are kept in memory");
    // Starts over in memory with a fresh key. With openFailed_ set, Write still keeps the value
    // for this run, where Read finds it, but returns false, which stops CredentialStore from
    // deleting its plain copy.
    ResetLocked();
    openFailed_ = true;
    return false;
}

// The key is settled before the entries are parsed, and folder_ is set last, so an early return
// leaves nothing tied to the disk. A damaged entries file still gives true.
bool ProtectedKeyStore::LoadLocked(const std::string& folder) {
    if (!engine::CreatePrivateFolders(folder)) return false;

    const std::string keyPath = PathIn(folder, kKeyFileName);
    const std::string entriesPath = PathIn(folder, kEntriesFileName);
    auto keyBytes = DataFiles::ReadAll(keyPath);
    if (keyBytes && keyBytes->size() != key_.size()) {
        // Its entries cannot be read without the key: both go aside and a fresh store starts.
        OPENSSL_cleanse(keyBytes->data(), keyBytes->size());
        keyBytes.reset();
        engine::Log::Error("ProtectedKeyStore: the key file has the wrong size; the store is damaged and is "
                           "replaced by an empty one (the old files are kept as .damaged)");
        if (!MoveAside(keyPath) || !MoveAside(entriesPath)) return false;
    }
    if (keyBytes) {
        std::copy(keyBytes->begin(), keyBytes->end(), key_.begin());
        OPENSSL_cleanse(keyBytes->data(), keyBytes->size());
        // An older or copied key file may be readable by others; it never should be.
        DataFiles::MakePrivateFile(keyPath);
    } else {
        if (DataFiles::Exists(keyPath)) return false;  // present but unreadable: do not replace it
        if (DataFiles::Exists(entriesPath))
            engine::Log::Warning("ProtectedKeyStore: key file missing; the stored entries cannot be read");
        // ResetLocked drew a fresh random key; the temporary file is created 0600 and renamed into place.
        std::string error;
        // The key must be on disk before an entry is saved under it; otherwise the next start
        // could not decrypt the entries file.
        if (!DataFiles::WriteAtomic(keyPath, key_, &error)) {
            engine::Log::Error("ProtectedKeyStore: " + error);
            return false;
        }
    }

    if (auto bytes = DataFiles::ReadAll(entriesPath)) {
        DataFiles::MakePrivateFile(entriesPath);
        Reader in(*bytes);
        uint8_t magic[4];
        bool ok = in.Take(magic, 4) && std::equal(magic, magic + 4, kMagic);
        // Takes the fields in the order SaveLocked writes them. The first one that fails ends the
        // loop, since without a good length the start of the next record is unknown.
        while (ok && !in.AtEnd()) {
            uint32_t keyLength = 0, cipherLength = 0;
            std::string name;
            Entry entry;
            ok = in.U32(keyLength);
            if (ok) {
                name.resize(keyLength);
                ok = in.Take(reinterpret_cast<uint8_t*>(name.data()), keyLength);
            }
            ok = ok && in.Take(entry.nonce.data(), entry.nonce.size()) && in.Take(entry.tag.data(), entry.tag.size()) &&
                 in.U32(cipherLength);
            if (ok) {
                entry.cipher.resize(cipherLength);
                ok = in.Take(entry.cipher.data(), cipherLength);
            }
            if (ok) entries_[name] = std::move(entry);
        }
        // Keep what parsed; the rest is gone either way, and the next write rewrites the file whole.
        if (!ok) engine::Log::Warning("ProtectedKeyStore: entries file is damaged; unreadable entries are dropped");
    }
    folder_ = folder;
    return true;
}

// Takes the map as an argument so that callers can save a changed copy before adopting it. Records
// follow kMagic back to back; a 5-byte name with a 3-byte value takes 4 + 5 + 4 + 3 = 16 bytes
// plus nonce and tag.
bool ProtectedKeyStore::SaveLocked(const Entries& entries) const {
    if (folder_.empty()) return true;
    std::vector<uint8_t> out(kMagic, kMagic + 4);
    for (const auto& [name, entry] : entries) {
        PutU32(out, static_cast<uint32_t>(name.size()));
        out.insert(out.end(), name.begin(), name.end());
        out.insert(out.end(), entry.nonce.begin(), entry.nonce.end());
        out.insert(out.end(), entry.tag.begin(), entry.tag.end());
        PutU32(out, static_cast<uint32_t>(entry.cipher.size()));
        out.insert(out.end(), entry.cipher.begin(), entry.cipher.end());
    }
    std::string error;
    if (DataFiles::WriteAtomic(PathIn(folder_, kEntriesFileName), out, &error)) return true;
    engine::Log::Error("ProtectedKeyStore: cannot save: " + error);
    return false;
}

std::optional<std::string> ProtectedKeyStore::Read(std::string_view key) const {
    std::lock_guard lock(mutex_);
    auto it = entries_.find(key);
    if (it == entries_.end()) return std::nullopt;
    const Entry& entry = it->second;

    CipherContext c;
    std::string plain(entry.cipher.size() + 16, '\0');
    int length = 0, finalLength = 0;
    // The order is fixed: nonce length before nonce, the entry's name as authenticated data (null
    // output) before the cipher text, and the tag before the final call that checks it. A record
    // moved under another name therefore fails. For a 5-byte value the buffer has 21 bytes, length
    // ends at 5 and finalLength at 0, so plain is cut to 5.
    bool ok = c.ctx && EVP_DecryptInit_ex(c.ctx, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
              EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(entry.nonce.size()), nullptr) == 1 &&
              EVP_DecryptInit_ex(c.ctx, nullptr, nullptr, key_.data(), entry.nonce.data()) == 1 &&
              EVP_DecryptUpdate(c.ctx, nullptr, &length, reinterpret_cast<const uint8_t*>(key.data()),
                                static_cast<int>(key.size())) == 1 &&
              EVP_DecryptUpdate(c.ctx, reinterpret_cast<uint8_t*>(plain.data()), &length, entry.cipher.data(),
                                static_cast<int>(entry.cipher.size())) == 1 &&
              EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_SET_TAG, static_cast<int>(entry.tag.size()),
                                  const_cast<uint8_t*>(entry.tag.data())) == 1 &&
              EVP_DecryptFinal_ex(c.ctx, reinterpret_cast<uint8_t*>(plain.data()) + length, &finalLength) == 1;
    if (!ok) {
        // Text produced before the tag check passes is not authenticated, so it is wiped instead
        // of returned.
        OPENSSL_cleanse(plain.data(), plain.size());
        engine::Log::Warning("ProtectedKeyStore: entry " + std::string(key) + " does not decrypt; read as absent");
        return std::nullopt;
    }
    plain.resize(static_cast<size_t>(length + finalLength));
    return plain;
}

bool ProtectedKeyStore::Write(std::string_view key, std::string_view value) {
    std::lock_guard lock(mutex_);
    Entry entry;
    // GCM must not use a nonce twice under one key, so each write draws a new one, even for the
    // same name and value.
    if (RAND_bytes(entry.nonce.data(), static_cast<int>(entry.nonce.size())) != 1) {
        engine::Log::Error("ProtectedKeyStore: no secure random source; entry " + std::string(key) + " not written");
        return false;
    }
    CipherContext c;
    entry.cipher.resize(value.size() + 16);
    int length = 0, finalLength = 0;
    // Mirrors Read: a change to the cipher, the nonce length or the authenticated name must be
    // made in both, or stored entries stop decrypting. The tag exists only after the final call,
    // hence its place at the end.
    bool ok = c.ctx && EVP_EncryptInit_ex(c.ctx, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
              EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(entry.nonce.size()), nullptr) == 1 &&
              EVP_EncryptInit_ex(c.ctx, nullptr, nullptr, key_.data(), entry.nonce.data()) == 1 &&
              EVP_EncryptUpdate(c.ctx, nullptr, &length, reinterpret_cast<const uint8_t*>(key.data()),
                                static_cast<int>(key.size())) == 1 &&
              EVP_EncryptUpdate(c.ctx, entry.cipher.data(), &length, reinterpret_cast<const uint8_t*>(value.data()),
                                static_cast<int>(value.size())) == 1 &&
              EVP_EncryptFinal_ex(c.ctx, entry.cipher.data() + length, &finalLength) == 1 &&
              EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_GET_TAG, static_cast<int>(entry.tag.size()),
                                  entry.tag.data()) == 1;
    if (!ok) {
        engine::Log::Error("ProtectedKeyStore: cannot encrypt entry " + std::string(key));
        return false;
    }
    entry.cipher.resize(static_cast<size_t>(length + finalLength));

    Entries next = entries_;
    next[std::string(key)] = std::move(entry);
    if (!SaveLocked(next)) return false;
    entries_ = std::move(next);
    return !openFailed_;
}

bool ProtectedKeyStore::Delete(std::string_view key) {
    std::lock_guard lock(mutex_);
    auto it = entries_.find(key);
    // An absent key is already the wanted result, so no file is rewritten.
    if (it == entries_.end()) return true;
    Entries next = entries_;
    next.erase(std::string(key));
    if (!SaveLocked(next)) return false;
    entries_ = std::move(next);
    return !openFailed_;
}

} // namespace storage
