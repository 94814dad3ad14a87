/*
 * Opens libcurl at run time and fills a table of function pointers, which the first call of get
 * builds and later calls share. The table is handed out whole or not at all.
 */
#include "host/network/CurlLibrary.h"

#include <dlfcn.h>

#include <optional>
#include <type_traits>

namespace vorbela::host {
namespace {

constexpr const char* LIBRARY = "libcurl.so.4";

std::optional<CurlLibrary> open() {
    // RTLD_NOW makes unresolved functions fail here rather than in a later call; RTLD_LOCAL keeps
    // libcurl's symbols from serving other libraries.
    void* const library = ::dlopen(LIBRARY, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        return std::nullopt;
    }
    bool complete = true;
    // The type comes from the field, so each name must stand beside its own field: the cast would
    // hide a mix-up.
    const auto find = [&](auto& function, const char* name) {
        function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(::dlsym(library, name));
        complete = complete && function != nullptr;
    };
    CurlLibrary curl{};
    find(curl.global_init, "curl_global_init");
    find(curl.global_cleanup, "curl_global_cleanup");
    find(curl.multi_init, "curl_multi_init");
    find(curl.multi_cleanup, "curl_multi_cleanup");
    find(curl.multi_wakeup, "curl_multi_wakeup");
    find(curl.multi_perform, "curl_multi_perform");
    find(curl.multi_poll, "curl_multi_poll");
    find(curl.multi_add_handle, "curl_multi_add_handle");
    find(curl.multi_remove_handle, "curl_multi_remove_handle");
    find(curl.multi_info_read, "curl_multi_info_read");
    find(curl.easy_init, "curl_easy_init");
    find(curl.easy_cleanup, "curl_easy_cleanup");
    find(curl.easy_setopt, "curl_easy_setopt");
    find(curl.easy_getinfo, "curl_easy_getinfo");
    find(curl.slist_append, "curl_slist_append");
    find(curl.slist_free_all, "curl_slist_free_all");
    // The library stays for the life of the process, as if the program were linked with it.
    return complete ? std::optional(curl) : std::nullopt;
}

} // namespace

const CurlLibrary* CurlLibrary::get() {
    // Initialised once even when threads race here. A failure is remembered as well, so the
    // library is not looked for again.
    static const std::optional<CurlLibrary> curl = open();
    return curl ? &*curl : nullptr;
}

void freeCurlList(curl_slist* list) {
    // Not checked for null: a list to free was made by slist_append, so the table is there.
    CurlLibrary::get()->slist_free_all(list);
}

void freeCurlEasy(CURL* handle) {
    CurlLibrary::get()->easy_cleanup(handle);
}

void freeCurlMulti(CURLM* handle) {
    CurlLibrary::get()->multi_cleanup(handle);
}

} // namespace vorbela::host
