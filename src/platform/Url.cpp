/*
 * Encodes text for URLs and resolves links with libcurl, copying each string that curl allocates
 * into a std::string.
 */
#include "platform/Url.h"

#include <curl/curl.h>
#include <memory>

namespace plinkwood {

namespace {

std::string takeText(char* text)
{
    // Frees curl's string after the return value has been built from it.
    std::unique_ptr<char, decltype(&curl_free)> owner(text, curl_free);
    return text ? text : "";
}

}

std::string percentEncoded(std::string_view text, std::string_view plainMarks)
{
    std::string encoded;
    for (char byte : text) {
        bool isPlain = plainMarks.find(byte) != plainMarks.npos;
        // Works byte by byte, so "é" in UTF-8 becomes "%C3%A9".
        encoded += isPlain ? std::string{byte} : takeText(curl_easy_escape(nullptr, &byte, 1));
    }
    return encoded;
}

std::string resolvedUrl(const std::string& base, const std::string& link)
{
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
    char* resolved = nullptr;
    // Setting a URL on a handle that already has one resolves it against the first: "other" on the
    // page "/news/today" leads to "/news/other".
    bool isResolved = curl_url_set(url.get(), CURLUPART_URL, base.c_str(), CURLU_DEFAULT_SCHEME) == CURLUE_OK
        && curl_url_set(url.get(), CURLUPART_URL, link.c_str(), 0) == CURLUE_OK
        && curl_url_get(url.get(), CURLUPART_URL, &resolved, 0) == CURLUE_OK;
    return isResolved ? takeText(resolved) : link;
}

}
