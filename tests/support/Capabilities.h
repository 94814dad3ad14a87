#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <initializer_list>

namespace vorbela {

/// The capability sets of the calling thread, by which root reads and writes past the permission bits.
class Capabilities {
public:
    enum class Sets { Effective, All };

    /// Those in force now, or none when they cannot be read.
    static Capabilities current() {
        Capabilities held;
        held.read_ = ::syscall(SYS_capget, &held.header_, held.sets_.data()) == 0;
        return held;
    }

    bool wereRead() const { return read_; }

    /// The same without these, in the effective set alone or in every set that a program it runs inherits.
    Capabilities without(std::initializer_list<int> capabilities, Sets sets) const {
        Capabilities fewer = *this;
        for (const int capability : capabilities) {
            __user_cap_data_struct& set = fewer.sets_.at(CAP_TO_INDEX(capability));
            set.effective &= ~CAP_TO_MASK(capability);
            if (sets == Sets::All) {
                set.permitted &= ~CAP_TO_MASK(capability);
                set.inheritable &= ~CAP_TO_MASK(capability);
            }
        }
        return fewer;
    }

    /// Puts them in force; false when the system refuses.
    bool apply() const { return ::syscall(SYS_capset, &header_, sets_.data()) == 0; }

private:
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> sets_{};
    bool read_ = false;
};

/// Root reads past the permission bits by two capabilities of its thread. Without them, for as long as this
/// lives, it is held to the bits like anyone else.
class HeldToPermissions {
public:
    HeldToPermissions() {
        saved_.without({CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}, Capabilities::Sets::Effective).apply();
    }
    HeldToPermissions(const HeldToPermissions&) = delete;
    HeldToPermissions& operator=(const HeldToPermissions&) = delete;
    ~HeldToPermissions() { saved_.apply(); }

private:
    const Capabilities saved_ = Capabilities::current();
};

} // namespace vorbela
