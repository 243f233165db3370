# The page may reach its own origin only, and the collector's when the build
# names one: `collector` is the base URL the analytics events are posted to
# ("" for none). Sets `out` to `page` (index.html's text) with its
# Content-Security-Policy so widened; a collector that is not an http(s) URL
# widens nothing.
function(lullabo_page_policy page collector out)
  if(collector MATCHES "^(https?://[^/?#@ ;'\"]+)(/|$)")
    string(REPLACE "default-src 'self';" "default-src 'self'; connect-src 'self' ${CMAKE_MATCH_1};" page "${page}")
  endif()
  set(${out} "${page}" PARENT_SCOPE)
endfunction()
