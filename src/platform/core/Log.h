#pragma once

#include <functional>
#include <string_view>
#include <utility>

namespace vorbela {

/// Where lines for the developer go. The host gives the sink.
class Log {
public:
    using Sink = std::function<void(std::string_view line)>;

    explicit Log(Sink sink) : sink_(std::move(sink)) {}

    void setDiagnostics(bool enabled) { diagnostics_ = enabled; }

    /// A diagnostic line, dropped while diagnostics are off.
    void print(std::string_view line) const {
        if (diagnostics_) {
            sink_(line);
        }
    }

    /// Something that a sound installation never has, such as a missing picture. Always written.
    void warn(std::string_view line) const { sink_(line); }

private:
    Sink sink_;
    bool diagnostics_ = true;
};

} // namespace vorbela
