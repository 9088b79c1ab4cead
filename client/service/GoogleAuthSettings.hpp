#pragma once
// The browser sign-in's client id and Google's two endpoints: settings of the
// build (CMake cache variables ZELTO_GOOGLE_CLIENT_ID,
// ZELTO_GOOGLE_AUTHORIZATION_ENDPOINT, ZELTO_GOOGLE_TOKEN_ENDPOINT). An empty
// endpoint stands for the local backend's loopback stand-in, whose address is
// known once its web server has started (`GoogleAuth::UseLocalEndpoints`).
#include <string>

#ifndef ZELTO_GOOGLE_CLIENT_ID
#define ZELTO_GOOGLE_CLIENT_ID "zelto-local-client"
#endif
#ifndef ZELTO_GOOGLE_AUTHORIZATION_ENDPOINT
#define ZELTO_GOOGLE_AUTHORIZATION_ENDPOINT ""
#endif
#ifndef ZELTO_GOOGLE_TOKEN_ENDPOINT
#define ZELTO_GOOGLE_TOKEN_ENDPOINT ""
#endif

struct GoogleAuthSettings {
    std::string clientId = ZELTO_GOOGLE_CLIENT_ID;
    std::string authorizationEndpoint = ZELTO_GOOGLE_AUTHORIZATION_ENDPOINT;  // ".../o/oauth2/v2/auth"
    std::string tokenEndpoint = ZELTO_GOOGLE_TOKEN_ENDPOINT;                  // ".../token"
};
