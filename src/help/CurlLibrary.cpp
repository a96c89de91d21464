/*
 * Opens libcurl with dlopen on the first call and resolves each function it needs into a
 * CurlLibrary. It then runs curl_global_init. The outcome, the functions or the first error, is
 * kept in a function-local static, so a failure is final for the rest of the run.
 */
#include "help/CurlLibrary.h"

#include <dlfcn.h>

namespace vlq {

namespace {

struct Loaded {
  CurlLibrary functions{};
  std::string error;  // empty when loaded
};

template <typename Function>
bool resolve(void* handle, const char* name, Function& function, std::string& error) {
  function = reinterpret_cast<Function>(dlsym(handle, name));
  // Keeps only the first missing name in the message; later misses leave it as it is.
  if (!function && error.empty()) error = std::string("libcurl lacks ") + name;
  return function != nullptr;
}

Loaded load() {
  Loaded loaded;
  // The run-time name of the library the headers come from; it stays loaded for good.
  void* handle = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* why = dlerror();
    loaded.error = std::string("libcurl cannot be loaded: ") + (why ? why : "libcurl.so.4");
    return loaded;
  }
  CurlLibrary& f = loaded.functions;
  std::string& e = loaded.error;
  // The bitwise & runs every resolve even after a failure, so each pointer is tried. `all` is true
  // only if none came back null.
  const bool all =
      resolve(handle, "curl_global_init", f.global_init, e) & resolve(handle, "curl_easy_init", f.easy_init, e) &
      resolve(handle, "curl_easy_setopt", f.easy_setopt, e) & resolve(handle, "curl_easy_cleanup", f.easy_cleanup, e) &
      resolve(handle, "curl_easy_strerror", f.easy_strerror, e) &
      resolve(handle, "curl_slist_append", f.slist_append, e) &
      resolve(handle, "curl_slist_free_all", f.slist_free_all, e) &
      resolve(handle, "curl_multi_init", f.multi_init, e) &
      resolve(handle, "curl_multi_add_handle", f.multi_add_handle, e) &
      resolve(handle, "curl_multi_remove_handle", f.multi_remove_handle, e) &
      resolve(handle, "curl_multi_perform", f.multi_perform, e) &
      resolve(handle, "curl_multi_info_read", f.multi_info_read, e) &
      resolve(handle, "curl_multi_poll", f.multi_poll, e) & resolve(handle, "curl_multi_wakeup", f.multi_wakeup, e) &
      resolve(handle, "curl_multi_cleanup", f.multi_cleanup, e);
  // global_init runs only when every function resolved; a failing init makes the whole load fail.
  if (all && f.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) e = "libcurl could not be initialised";
  return loaded;
}

}  // namespace

const CurlLibrary* curlLibrary(std::string* error) {
  // A local static is initialised once, even when the first calls come from several threads at the
  // same time.
  static const Loaded loaded = load();
  if (!loaded.error.empty()) {
    if (error) *error = loaded.error;
    return nullptr;
  }
  return &loaded.functions;
}

}  // namespace vlq
