/*
 * Sets up a libcurl handle for one request, collects the reply and settles the result. After
 * begin(), libcurl passes the body piece by piece to receive(); end() then records the outcome,
 * frees the handle and writes the file if one is wanted. libcurl keeps pointers to the header
 * list, the request's body and this object, so the Transfer must not move or go away before end().
 */
#include "host/network/Transfer.h"

#include "platform/data/Files.h"

#include <fmt/format.h>

namespace vorbela::host {
namespace {

constexpr long CONNECT_SECONDS = 10;
constexpr long MAX_REDIRECTS = 5;
constexpr const char* PROTOCOLS = "http,https";

/// The hosts that are reached directly: this machine, and those that the user's environment names.
std::string directHosts() {
    std::string hosts = "localhost,127.0.0.0/8,::1";
    for (const char* variable : {"no_proxy", "NO_PROXY"}) {
        if (const char* named = std::getenv(variable)) {
            // The lower-case variable wins when both are set. libcurl takes "*" as a wildcard only
            // when it stands alone, so it replaces the list instead of joining it.
            return named == std::string_view("*") ? named : hosts + ',' + named;
        }
    }
    return hosts;
}

} // namespace

CURL* Transfer::begin(const CurlLibrary& curl) {
    // An empty "Expect" spares a long body the wait for the server's leave.
    headers_.reset(curl.slist_append(nullptr, "Expect:"));
    for (const auto& [name, value] : request_.headers) {
        const std::string line = fmt::format("{}: {}", name, value);
        // A line break would start another header, so the transfer is given up before it has a
        // handle.
        if (line.find_first_of("\r\n") != std::string::npos) {
            return nullptr;
        }
        curl.slist_append(headers_.get(), line.c_str());
    }

    handle_.reset(curl.easy_init());
    const auto set = [&](CURLoption option, auto value) { curl.easy_setopt(handle(), option, value); };
    set(CURLOPT_URL, request_.url.c_str());
    set(CURLOPT_HTTPHEADER, headers_.get());
    if (request_.method == HttpMethod::Post) {
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
        set(CURLOPT_POSTFIELDS, request_.body.data());
    }
    set(CURLOPT_PROTOCOLS_STR, PROTOCOLS);
    set(CURLOPT_REDIR_PROTOCOLS_STR, PROTOCOLS);
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    set(CURLOPT_NOPROXY, directHosts().c_str());
    set(CURLOPT_CONNECTTIMEOUT, CONNECT_SECONDS);
    set(CURLOPT_TIMEOUT, static_cast<long>(limits_.whole.count()));
    if (limits_.stalled > std::chrono::seconds::zero()) {
        set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        set(CURLOPT_LOW_SPEED_TIME, static_cast<long>(limits_.stalled.count()));
    }
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
    set(CURLOPT_WRITEDATA, this);
    return handle();
}

void Transfer::end(const CurlLibrary* curl, bool whole) {
    long status = 0;
    if (whole && curl != nullptr) {
        curl->easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &status);
    } else {
        // A partial body is dropped as well, and the status stays 0.
        response_ = {.isError = true};
    }
    response_.status = static_cast<int>(status);
    // The status is read before this, as it goes with the handle.
    handle_.reset();
    if (file_ && response_.succeeded()) {
        stored_ = writeFile(*file_, response_.body);
        response_.body = {};
    }
    // Set last: a thread that sees over_ may then read response_ and stored_, which have no lock.
    over_ = true;
}

std::size_t Transfer::receive(char* bytes, std::size_t size, std::size_t count, void* transfer) {
    Transfer& self = *static_cast<Transfer*>(transfer);
    const std::size_t length = size * count;
    // With a limit of 10 and 8 bytes received, 2 more pass and 3 are refused. The error makes
    // libcurl fail the transfer, so end() discards the body.
    if (self.received_ + length > self.limits_.maxBytes) {
        return CURL_WRITEFUNC_ERROR;
    }
    self.response_.body.append(bytes, length);
    self.received_ += length;
    return length;
}

} // namespace vorbela::host
