#pragma once
// libcurl, loaded the first time a mail goes out. Linked in, it and the
// libraries it brings (TLS, Kerberos, LDAP, ...) would be loaded and
// initialised at every start of the program, for a feature few starts use.

#include <curl/curl.h>

#include <string>

namespace vlq {

// The libcurl functions the mail sender calls, under their own names less "curl_".
struct CurlLibrary {
  CURLcode (*global_init)(long flags);
  CURL* (*easy_init)();
  CURLcode (*easy_setopt)(CURL* easy, CURLoption option, ...);
  void (*easy_cleanup)(CURL* easy);
  const char* (*easy_strerror)(CURLcode code);
  curl_slist* (*slist_append)(curl_slist* list, const char* text);
  void (*slist_free_all)(curl_slist* list);
  CURLM* (*multi_init)();
  CURLMcode (*multi_add_handle)(CURLM* multi, CURL* easy);
  CURLMcode (*multi_remove_handle)(CURLM* multi, CURL* easy);
  CURLMcode (*multi_perform)(CURLM* multi, int* running);
  CURLMsg* (*multi_info_read)(CURLM* multi, int* queued);
  CURLMcode (*multi_poll)(CURLM* multi, curl_waitfd* extra, unsigned count, int timeoutMs, int* ready);
  CURLMcode (*multi_wakeup)(CURLM* multi);
  CURLMcode (*multi_cleanup)(CURLM* multi);
};

// Loads and initialises libcurl once; later calls return the same answer.
// nullptr when it cannot be loaded; `error`, when given, then says why.
const CurlLibrary* curlLibrary(std::string* error = nullptr);

}  // namespace vlq
