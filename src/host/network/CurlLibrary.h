#pragma once

#include <curl/curl.h>

namespace vorbela::host {

/// The parts of libcurl that the transfers use. The library, with the many that it needs, is opened when it
/// is first asked for, so that the game's start does not wait for it.
struct CurlLibrary {
    decltype(&curl_global_init) global_init;
    decltype(&curl_global_cleanup) global_cleanup;
    decltype(&curl_multi_init) multi_init;
    decltype(&curl_multi_cleanup) multi_cleanup;
    decltype(&curl_multi_wakeup) multi_wakeup;
    decltype(&curl_multi_perform) multi_perform;
    decltype(&curl_multi_poll) multi_poll;
    decltype(&curl_multi_add_handle) multi_add_handle;
    decltype(&curl_multi_remove_handle) multi_remove_handle;
    decltype(&curl_multi_info_read) multi_info_read;
    decltype(&curl_easy_init) easy_init;
    decltype(&curl_easy_cleanup) easy_cleanup;
    decltype(&curl_easy_setopt) easy_setopt;
    decltype(&curl_easy_getinfo) easy_getinfo;
    decltype(&curl_slist_append) slist_append;
    decltype(&curl_slist_free_all) slist_free_all;

    /// Null when the library or one of these is missing. Any thread may ask.
    static const CurlLibrary* get();
};

/// For handles, once the library is open.
void freeCurlList(curl_slist* list);
void freeCurlEasy(CURL* handle);
void freeCurlMulti(CURLM* handle);

} // namespace vorbela::host
