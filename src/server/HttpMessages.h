#pragma once

#include <functional>
#include <memory>
#include <string>

namespace vorbela::server {

/// A request as far as it arrived in time.
struct HttpRequest {
    std::string method;
    /// Decoded, without the query.
    std::string path;
    /// Empty when the request names none.
    std::string host;
    std::string contentType;
    /// Its first bytes only, enough to tell that it is too long.
    std::string body;
    /// False when the body came short, broken, too long or in a coding that the server does not read.
    bool bodyRead = true;
};

struct HttpReply {
    int status = 200;
    std::string body;
    /// Sent in place of `body` when set: a large body that many replies share, with no copy for each.
    std::shared_ptr<const std::string> sharedBody;
    /// None when empty.
    std::string type;
};

/// Takes a request's reply back to its connection, from any thread and whenever it is ready. Copies share
/// one reply: the first sent is the one that counts, and a request whose every copy is dropped unsent is
/// refused, so that no client waits for an answer that will not come. It holds its connection until then.
class HttpReplier {
public:
    struct Reply;

    explicit HttpReplier(std::shared_ptr<Reply> reply) : reply_(std::move(reply)) {}

    void operator()(HttpReply reply) const;

private:
    std::shared_ptr<Reply> reply_;
};

/// Works out the reply to a request, or hands the replier on to what does.
using HttpHandler = std::function<void(const HttpRequest&, const HttpReplier&)>;

} // namespace vorbela::server
