#pragma once

#include "host/HostOptions.h"
#include "platform/core/Result.h"
#include "platform/device/Device.h"
#include "platform/display/Stage.h"

namespace vorbela::host {

class CurlNetwork;
class DataFolder;
class DesktopAudio;
class DesktopGraphics;
class DesktopSystem;
class DesktopWebView;
class SheetDialogs;
class WorkerThread;

/// The desktop as an application sees it: a runtime, a stage and a device. `WindowedHost` drives them from a
/// window, `HeadlessHost` on command. The application must be destroyed before its host.
class Host {
public:
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;
    virtual ~Host();

    Log& log() { return log_; }
    Runtime& runtime() { return runtime_; }
    Stage& stage() { return stage_; }
    const Device& device() const { return device_; }

    /// Raises the event, unless it says nothing new: a second suspend, a resume without one, or anything
    /// after the exit. At the exit, requests in flight get a moment to leave.
    void announce(const SystemEvent& event);
    bool isSuspended() const { return suspended_; }
    /// The application has asked to end, or has been told that it ends.
    bool isOver() const;

    void touch(Touch::Phase phase, Vec2 point);
    /// A dialog or a full-screen advert keeps keys and text from the application. The back key on a dialog
    /// chooses its cancelling button, if it has one.
    void pressKey(KeyEvent::Key key);
    void type(std::string text);

protected:
    Host(const HostOptions& options, DataFolder folder, std::shared_ptr<const Clock> clock);

    void advance(Duration elapsed);
    void deliverReplies();
    /// Between events: lets go of the objects and the dialogs that have ended.
    void tidy();

    DesktopGraphics& graphics() const { return *graphics_; }
    DesktopSystem& system() const { return *system_; }
    DesktopAudio& audio() const { return *audio_; }
    CurlNetwork& network() const { return *network_; }
    SheetDialogs& dialogs() const { return *dialogs_; }
    WorkerThread& worker() const { return *worker_; }

private:
    std::unique_ptr<DataFolder> folder_;
    std::shared_ptr<const Clock> clock_;
    Log log_;
    Sandbox sandbox_;
    std::unique_ptr<DesktopGraphics> graphics_;
    Runtime runtime_;
    Stage stage_{runtime_};
    std::unique_ptr<DesktopSystem> system_;
    std::unique_ptr<DesktopAudio> audio_;
    std::unique_ptr<CurlNetwork> network_;
    std::unique_ptr<SheetDialogs> dialogs_;
    std::unique_ptr<DesktopWebView> webView_;
    std::unique_ptr<WorkerThread> worker_;
    Device device_;
    bool suspended_ = false;
    bool exited_ = false;
};

} // namespace vorbela::host
