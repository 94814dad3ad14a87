#pragma once

#include "platform/device/System.h"

#include <array>
#include <string_view>

namespace vorbela::host {

/// The phones and tablets that the desktop can act as.
enum class DeviceKind { Android, AndroidTablet, IPhone, IPad, Simulator };

/// As the command line spells them, in the order of `DeviceKind`.
inline constexpr std::array DEVICE_KIND_NAMES{"android", "android-tablet", "iphone", "ipad", "simulator"};

std::optional<DeviceKind> deviceKindNamed(std::string_view name);

/// What such a device says about itself.
DeviceInfo describe(DeviceKind kind, std::string id);

} // namespace vorbela::host
