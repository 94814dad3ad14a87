/*
 * Runs HTTP requests on a background thread and hands their results back on the thread that calls
 * deliver. start makes a Transfer, shared with the background thread, and a Job that holds it
 * beside the callbacks. deliver walks the jobs, reports progress, finishes those that are over and
 * drops them. settle and linger block without making callbacks, so deliver must follow them.
 */
#include "host/network/CurlNetwork.h"

#include "host/network/TransferThread.h"
#include "host/network/Url.h"

namespace vorbela::host {
namespace {

constexpr std::size_t MAX_BODY_BYTES = 8 << 20;
/// A reply is short: one that takes longer has gone wrong.
constexpr TransferLimits REQUEST_LIMITS{.maxBytes = MAX_BODY_BYTES, .whole = 30s};
/// A file may take long on a slow line, as long as it keeps coming.
constexpr std::chrono::seconds LONGEST_STALL = 30s;

} // namespace

CurlNetwork::CurlNetwork(const Sandbox& sandbox) : sandbox_(sandbox) {}

// Defined here, where TransferThread is a complete type, as its unique_ptr needs.
CurlNetwork::~CurlNetwork() = default;

void CurlNetwork::openLibrary() {
    deferred_ = false;
    if (thread_) {
        thread_->open();
    }
}

void CurlNetwork::send(HttpRequest request, Callback<const HttpResponse&> onReply) {
    start(std::move(request), REQUEST_LIMITS).onReply = std::move(onReply);
}

void CurlNetwork::download(DownloadRequest request, Callback<const DownloadEvent&> onEvent) {
    const TransferLimits limits{.maxBytes = request.maxBytes > 0 ? request.maxBytes : MAX_BODY_BYTES,
                                .stalled = LONGEST_STALL};
    Job& job = start({.url = std::move(request.url)}, limits, sandbox_.writablePathOf(request.target));
    job.target = std::move(request.target);
    job.onEvent = std::move(onEvent);
    // Gets the Began event delivered without waiting for the first bytes.
    onNews();
}

void CurlNetwork::settle(Duration patience) {
    for (const Job& job : jobs_) {
        if (!job.onEvent.abandoned()) {
            // Counted from the sending: with a patience of 10 s, a job sent 4 s ago gets 6 s more.
            await(job, job.sentAt + patience);
        }
    }
}

void CurlNetwork::linger(Duration span) {
    const Instant deadline = std::chrono::steady_clock::now() + span;
    for (const Job& job : jobs_) {
        // Downloads have a target and are not waited for.
        if (!job.target) {
            await(job, deadline);
        }
    }
}

void CurlNetwork::deliver() {
    // What a callback sends waits for the next round.
    auto job = jobs_.begin();
    for (std::size_t left = jobs_.size(); left > 0; --left) {
        // Read before the progress, so that a job seen as over has its last bytes reported before
        // it is finished.
        const bool over = job->transfer->isOver();
        reportProgress(*job);
        if (job->onEvent.abandoned()) {
            job->transfer->cancel();
            job = jobs_.erase(job);
        } else if (over) {
            finish(*job);
            job = jobs_.erase(job);
        } else {
            ++job;
        }
    }
}

CurlNetwork::Job& CurlNetwork::start(HttpRequest request, TransferLimits limits,
                                     std::optional<std::filesystem::path> file) {
    // Read before the request is moved away.
    const bool possible = isWebUrl(request.url);
    const auto transfer = std::make_shared<Transfer>(std::move(request), limits, std::move(file));
    if (possible) {
        if (!thread_) {
            thread_ = std::make_unique<TransferThread>(onNews, !deferred_);
        }
        thread_->add(transfer);
    } else {
        // Ended at once, the job still gets its reply through deliver and not inside send.
        // `onNews` runs before the job is listed, so it can do no more than announce.
        transfer->end(nullptr, false);
        onNews();
    }
    return jobs_.emplace_back(Job{transfer, std::chrono::steady_clock::now()});
}

void CurlNetwork::await(const Job& job, Instant deadline) {
    // A transfer that is not over was given to the thread, so `thread_` is not null here.
    if (!job.transfer->isOver()) {
        thread_->await(*job.transfer, deadline);
    }
}

void CurlNetwork::reportProgress(Job& job) const {
    // No value means that Began is still due. The 0 also lets finish read the count. Bytes from
    // several arrivals become one Progress with the total.
    if (!job.bytesReported) {
        job.bytesReported = 0;
        job.onEvent({DownloadEvent::Phase::Began});
    }
    if (const std::size_t received = job.transfer->bytesReceived(); received != job.bytesReported) {
        job.bytesReported = received;
        job.onEvent({DownloadEvent::Phase::Progress, received});
    }
}

void CurlNetwork::finish(const Job& job) const {
    const HttpResponse& response = job.transfer->response();
    if (job.target) {
        // A good response is not enough: the file must have been stored too.
        const bool stored = response.succeeded() && job.transfer->isStored();
        job.onEvent(
            {stored ? DownloadEvent::Phase::Ended : DownloadEvent::Phase::Failed, *job.bytesReported});
    } else {
        job.onReply(response);
    }
}

} // namespace vorbela::host
