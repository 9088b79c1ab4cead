/*
 * Connects the image loader to the HTTP client by turning each response into a FetchResult: the
 * body's bytes on success, otherwise an error text with `ok` left unset.
 */
#include "app/HttpImageFetcher.hpp"

#include "platform/net/HttpClient.hpp"
#include "platform/net/HttpResponse.hpp"
#include "platform/services/ImageLoader.hpp"

void InstallHttpImageFetcher() {
    services::ImageLoader::SetFetcher([](const std::string& url, std::function<void(services::FetchResult)> done) {
        net::HttpClient::Main().Get(url, [done = std::move(done)](const net::HttpResponse& response) {
            services::FetchResult result;
            if (response.IsSuccess()) {
                result.ok = true;
                result.bytes.assign(response.body.begin(), response.body.end());
            } else {
                result.error = response.ErrorText();
            }
            // Called for failures too, so the loader is not left waiting.
            done(std::move(result));
        });
    });
}
