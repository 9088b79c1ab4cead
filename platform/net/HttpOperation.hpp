#pragma once
// A request in flight. It completes on the main thread (step 2 of a later
// frame): Succeeded for a 2xx answer, Failed for anything else, with Error()
// saying why. Result() holds the response in both cases, so a caller can read
// the body of a refused request.
#include <cstdint>

#include "platform/engine/AsyncOperation.hpp"
#include "platform/net/HttpResponse.hpp"

namespace net {

class HttpOperation : public engine::AsyncOperationOf<HttpResponse> {
public:
    explicit HttpOperation(uint64_t id) : id_(id) {}
    uint64_t id() const { return id_; }
    /// Body bytes received so far and announced in all (0 when unknown);
    /// updated once per frame at most, on the main thread.
    int64_t BytesReceived() const { return received_; }
    int64_t BytesExpected() const { return expected_; }

    // Producer side (the client).
    void SetBytes(int64_t received, int64_t expected);

private:
    uint64_t id_;
    int64_t received_ = 0;
    int64_t expected_ = 0;
};

} // namespace net
