#pragma once
// The image layer's downloads over the app's HTTP client.

/// Makes services::ImageLoader fetch through net::HttpClient::Main(): http,
/// https and file addresses; an answer other than 2xx (a 404 for a player
/// without a photo) is a failed fetch.
void InstallHttpImageFetcher();
