/*
 * Opens a headless host on a temporary folder and collects its log lines, with shortcuts to its
 * runtime, scene and device. Declaration order matters: the scope dies before the host, and the
 * host before the log and the folder.
 */
#pragma once

#include "host/HeadlessHost.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace vorbela::host {

/// A headless host in a folder of its own.
struct HostFixture : testing::Test {
    TempFolder folder;
    std::vector<std::string> logLines;
    std::unique_ptr<HeadlessHost> host =
        std::move(*HeadlessHost::open({.dataFolder = folder.path(), .logSink = [this](std::string_view line) {
                                           logLines.emplace_back(line);
                                       }}));
    Runtime& runtime = host->runtime();
    Node& scene = host->stage().scenes();
    const Device& device = host->device();
    Scope scope{runtime};
};

} // namespace vorbela::host
