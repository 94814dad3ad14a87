#pragma once

#include "platform/device/System.h"
#include "platform/display/Text.h"

namespace vorbela {

/// A bar along the top of the window that tells the frame rate and the memory in use. A tap takes a reading.
class FpsMeter : public Group {
public:
    FpsMeter(Runtime& runtime, const System& system);

    const std::string& text() const { return text_.text(); }
    /// Shows and logs the memory in use, behind a label.
    void setLabel(std::string_view label);
    /// Whoever wants the frame rate calls this once a frame. The meter does not, so that a label stays.
    void updateMeter();

private:
    void display(std::string_view line);

    const System& system_;
    Node& rectangle_;
    Text& text_;
    Duration lastUpdate_;
};

inline FpsMeter& NewFPSMeter(Node& parent, const System& system) {
    return parent.add<FpsMeter>(system);
}

} // namespace vorbela
