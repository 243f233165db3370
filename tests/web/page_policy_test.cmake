# The page's policy against the collector a build may name: its origin, and
# nothing else, is added to what the page may connect to.
#   cmake -DSOURCE=<repository> -P page_policy_test.cmake
cmake_minimum_required(VERSION 3.20)
include(${SOURCE}/src/platform/web/page_policy.cmake)
file(READ ${SOURCE}/src/platform/web/page/index.html page)
if(NOT page MATCHES "content=\"default-src 'self';")
  message(FATAL_ERROR "index.html: its policy no longer starts with default-src 'self'")
endif()

# collector | the connect-src the page then has ("" for none)
set(cases
  "|"
  "https://otel.example.org|https://otel.example.org"
  "https://otel.example.org:4318/v1/logs|https://otel.example.org:4318"
  "http://127.0.0.1:4318|http://127.0.0.1:4318"
  "ftp://otel.example.org|"
  "https://x.org' 'unsafe-eval|"
  "https://user@otel.example.org/|")
foreach(c IN LISTS cases)
  string(REPLACE "|" ";" pair "${c}")
  list(GET pair 0 collector)
  list(LENGTH pair n)
  set(want "")
  if(n GREATER 1)
    list(GET pair 1 want)
  endif()
  lullabo_page_policy("${page}" "${collector}" out)
  if(want STREQUAL "")
    if(NOT out STREQUAL page)
      message(FATAL_ERROR "collector '${collector}': the policy changed, it must not")
    endif()
  elseif(NOT out MATCHES "default-src 'self'; connect-src 'self' ${want};")
    message(FATAL_ERROR "collector '${collector}': no connect-src 'self' ${want}")
  endif()
endforeach()
