/*
 * Turns a device's command-line name into its kind, and a kind into the description that the
 * application sees. The descriptions are fixed but for the identifier, which describe fills in
 * last.
 */
#include "host/system/DeviceKind.h"

#include <algorithm>

namespace vorbela::host {
namespace {

DeviceInfo profileOf(DeviceKind kind) {
    const auto android = [](const char* name, const char* model, float heightInches) {
        return DeviceInfo{{}, name, model, "Android", "4.4", "device", "it", heightInches};
    };
    const auto ios = [](const char* model) {
        return DeviceInfo{{}, model, model, "iPhone OS", "7.1", "device", "it"};
    };
    switch (kind) {
    case DeviceKind::Android: return android("Telefono Android", "Android Phone", 4);
    case DeviceKind::AndroidTablet: return android("Tablet Android", "Android Tablet", 8.5F);
    case DeviceKind::IPhone: return ios("iPhone");
    case DeviceKind::IPad: return ios("iPad");
    // Leaves the switch for the return below it.
    case DeviceKind::Simulator: break;
    }
    return {{}, "Simulatore", "Desktop", "Linux", "1.0", "simulator", "it"};
}

} // namespace

std::optional<DeviceKind> deviceKindNamed(std::string_view name) {
    // Compares the text exactly, case included. The position found is the enum's value, as with
    // "ipad" at 3 for DeviceKind::IPad, so the names and the enum must keep the same order.
    const auto* const found = std::ranges::find(DEVICE_KIND_NAMES, name);
    return found != DEVICE_KIND_NAMES.end()
               ? std::optional(static_cast<DeviceKind>(found - DEVICE_KIND_NAMES.begin()))
               : std::nullopt;
}

DeviceInfo describe(DeviceKind kind, std::string id) {
    DeviceInfo info = profileOf(kind);
    info.id = std::move(id);
    return info;
}

} // namespace vorbela::host
