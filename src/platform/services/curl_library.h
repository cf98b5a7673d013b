#pragma once

#include <curl/curl.h>
#include <dlfcn.h>

namespace gp {

/// libcurl, opened on first use. Linked in, it and the thirty libraries that it needs would slow every start and take
/// memory, even in an edition that never goes online.
struct CurlLibrary {
    void* handle = dlopen("libcurl.so.4", RTLD_LAZY);
    /// When false, none of the functions may be called.
    bool complete = handle != nullptr;

#define GP_CURL_FUNCTION(name) \
    decltype(&curl_##name) name = reinterpret_cast<decltype(&curl_##name)>(Find("curl_" #name))
    GP_CURL_FUNCTION(easy_cleanup);
    GP_CURL_FUNCTION(easy_getinfo);
    GP_CURL_FUNCTION(easy_init);
    GP_CURL_FUNCTION(easy_pause);
    GP_CURL_FUNCTION(easy_setopt);
    GP_CURL_FUNCTION(easy_strerror);
    GP_CURL_FUNCTION(multi_add_handle);
    GP_CURL_FUNCTION(multi_cleanup);
    GP_CURL_FUNCTION(multi_info_read);
    GP_CURL_FUNCTION(multi_init);
    GP_CURL_FUNCTION(multi_perform);
    GP_CURL_FUNCTION(multi_remove_handle);
    GP_CURL_FUNCTION(multi_setopt);
    GP_CURL_FUNCTION(slist_append);
    GP_CURL_FUNCTION(slist_free_all);
#undef GP_CURL_FUNCTION

private:
    void* Find(const char* name) {
        void* function = handle ? dlsym(handle, name) : nullptr;
        complete = complete && function;
        return function;
    }
};

inline const CurlLibrary& Curl() {
    static const CurlLibrary library;
    return library;
}

}  // namespace gp
