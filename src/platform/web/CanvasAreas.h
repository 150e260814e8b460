#pragma once
// The page's canvas: as many pixels as it covers at the device's pixel ratio, and the changed
// areas of each software frame put onto it. SDL's own update would copy and put the whole frame
// each time, several milliseconds at a phone's resolution.

#include <SDL2/SDL_rect.h>
#include <SDL2/SDL_surface.h>

#include <vector>

namespace engine::web {

// The canvas's size in device pixels, set on the canvas when it differs (which empties it:
// changed then says so).
SDL_Point CanvasPixels(bool& changed);
// frame holds ARGB8888 pixels of the canvas's size.
void SendCanvasAreas(SDL_Surface* frame, const std::vector<SDL_Rect>& areas);

}  // namespace engine::web
