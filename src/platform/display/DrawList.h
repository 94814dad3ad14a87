#pragma once

#include "platform/core/Color.h"
#include "platform/core/Geometry.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace vorbela {

/// A picture file as the host holds it.
class Texture {
public:
    virtual ~Texture() = default;

    virtual Vec2 size() const = 0;
};

inline constexpr const char* SYSTEM_FONT = "system";
inline constexpr const char* SYSTEM_FONT_BOLD = "system-bold";

struct Font {
    /// The face is the resource "fonts/NAME.ttf", or the system font when there is none.
    std::string name = SYSTEM_FONT;
    /// The height of the em square, in points.
    float size = 14;

    bool operator==(const Font&) const = default;
};

/// A rim around letters or a shape.
struct Stroke {
    float width = 0;
    Color color = BLACK;

    bool operator==(const Stroke&) const = default;
};

enum class Blend { Normal, Multiply, Add };

struct Vertex {
    Vec2 position;
    Color color;

    bool operator==(const Vertex&) const = default;
};

/// A part of a texture on a quadrilateral. Nothing outside that part may be sampled.
struct DrawPicture {
    std::shared_ptr<const Texture> texture;
    /// In fractions of the texture's size.
    Rect source;
    /// Top left, top right, bottom right, bottom left of the source.
    std::array<Vertex, 4> corners;

    bool operator==(const DrawPicture&) const = default;
};

/// Coloured triangles, three vertices each.
struct DrawMesh {
    std::vector<Vertex> vertices;

    bool operator==(const DrawMesh&) const = default;
};

/// One line of UTF-8, to be rasterised at the resolution at which it shows.
struct DrawText {
    std::string line;
    Font font;
    /// From the line's own points, with the origin at its top-left corner.
    Transform transform;
    Color color;
    Stroke outline;

    bool operator==(const DrawText&) const = default;
};

struct DrawCommand {
    std::variant<DrawPicture, DrawMesh, DrawText> what;
    Blend blend = Blend::Normal;
    std::optional<Rect> clip;

    bool operator==(const DrawCommand&) const = default;
};

/// One frame as plain values, back to front, in points. Equal lists look the same, so a host that keeps the
/// last one knows when there is nothing new to draw.
struct DrawList {
    float pixelsPerPoint = 1;
    std::vector<DrawCommand> commands;

    bool operator==(const DrawList&) const = default;
};

} // namespace vorbela
