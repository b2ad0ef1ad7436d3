/// A contact sheet: pictures of one size in a grid, each with a label.
#pragma once

#include "engine/render/image.h"

namespace View {

class Sheet {
public:
    void Add(Engine::Image picture, const std::string& label);
    /// With no columns given, the sheet comes out about square.
    Engine::Image Compose(int columns) const;

private:
    std::vector<std::pair<Engine::Image, std::string>> cells;
};

} // namespace View
