#pragma once

#include "platform/device/Device.h"
#include "platform/device/Graphics.h"

#include <atomic>
#include <deque>
#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace vorbela {

/// Knows the real sizes of PNG files, and gives every character half the font size as its width.
class FakeGraphics final : public Graphics {
public:
    explicit FakeGraphics(const Sandbox& sandbox) : sandbox_(sandbox) {}

    std::shared_ptr<const Texture> openTexture(const FileRef& file) override;
    std::size_t textureMemory() const override { return 0; }
    float textWidth(const Font& font, std::string_view line) override;
    float lineHeight(const Font& font) override { return font.size * 1.2F; }
    bool savePng(const DrawList&, const Rect&, const FileRef&) override { return false; }

    static std::shared_ptr<const Texture> blankTexture(Vec2 size);

    std::vector<std::string> opened;

private:
    const Sandbox& sandbox_;
};

class FakeClock final : public Clock {
public:
    Duration sinceEpoch() const override { return time_; }
    void move(Duration span) { time_ = time_.load() + span; }

private:
    std::atomic<Duration> time_{1'700'000'000s};
};

class FakeSystem final : public System {
public:
    const DeviceInfo& info() const override { return deviceInfo; }
    void openUrl(const std::string& url) override { opened.push_back(url); }
    void hideStatusBar() override {}
    void requestExit() override { exitRequested = true; }
    std::size_t memoryInUse() const override { return 0; }

    DeviceInfo deviceInfo{"device-1", "Test phone", "Phone 1", "Android", "4.4", "device", "it"};
    std::vector<std::string> opened;
    bool exitRequested = false;
};

/// Remembers what plays. Fades are over at once.
class FakeAudio final : public Audio {
public:
    std::optional<Sound> loadSound(const std::string& file) override;
    std::optional<Sound> loadStream(const std::string& file) override { return loadSound(file); }
    void reserveChannels(int) override {}
    void play(Sound sound) override { played.push_back(fileOf(sound)); }
    void loop(Sound sound, int channel, Duration) override { looping[channel] = fileOf(sound); }
    void stop(int channel, Duration) override { looping.erase(channel); }
    void setVolume(int channel, float volume, Duration) override { volumes[channel] = volume; }
    bool isPlaying(int channel) const override { return looping.contains(channel); }

    std::vector<std::string> played;
    std::map<int, std::string> looping;
    std::map<int, float> volumes;

private:
    const std::string& fileOf(Sound sound) const { return files_.at(static_cast<std::size_t>(sound)); }

    std::vector<std::string> files_;
};

/// Holds each request until the test answers it.
class FakeNetwork final : public Network {
public:
    struct Exchange {
        HttpRequest request;
        Callback<const HttpResponse&> onReply;
    };
    struct Download {
        DownloadRequest request;
        Callback<const DownloadEvent&> onEvent;
    };

    void send(HttpRequest request, Callback<const HttpResponse&> onReply) override {
        pending.push_back({std::move(request), std::move(onReply)});
    }
    void download(DownloadRequest request, Callback<const DownloadEvent&> onEvent) override {
        downloads.push_back({std::move(request), std::move(onEvent)});
    }

    /// Each ends the oldest request and returns it.
    HttpRequest answer(std::string body) { return end({.status = 200, .body = std::move(body)}); }
    HttpRequest fail() { return end({.isError = true}); }
    HttpRequest end(const HttpResponse& response);

    std::deque<Exchange> pending;
    std::deque<Download> downloads;
};

class FakeDialogs final : public Dialogs {
public:
    void show(Alert alert, Callback<int> onButton) override {
        stack_.push_back({std::move(alert), std::move(onButton)});
    }

    std::optional<Alert> top();
    /// Fails the test when the topmost alert has no such button.
    void press(std::string_view label);

private:
    std::vector<std::pair<Alert, Callback<int>>> stack_;
};

class FakeWebView final : public WebView {
public:
    void open(const std::string& address, const Rect&, Callback<PageRequest&>) override {
        address_ = address;
    }
    void setFrame(const Rect&) override {}
    void close() override { address_.reset(); }
    std::optional<std::string> address() const override { return address_; }

private:
    std::optional<std::string> address_;
};

/// Does its work on the caller's thread, when told.
class FakeWorker final : public Worker {
public:
    void run(Work work, Callback<> onDone) override {
        pieces_.push_back({std::move(work), std::move(onDone)});
    }

    /// Does every piece given so far, each followed by its `onDone` unless a stop was asked for.
    void finish() {
        for (auto pieces = std::exchange(pieces_, {}); auto& [work, onDone] : pieces) {
            if (!onDone.abandoned()) {
                work(stop_.get_token());
                if (!stop_.stop_requested()) {
                    onDone();
                }
            }
        }
    }

    /// For the pieces that `finish` does from now on, as if the program ended while they ran.
    void stop() { stop_.request_stop(); }

private:
    std::vector<std::pair<Work, Callback<>>> pieces_;
    std::stop_source stop_;
};

} // namespace vorbela
