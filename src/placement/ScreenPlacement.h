#pragma once

namespace ambrel {

class Context;
class cfMain;

// Twips per pixel of the primary screen (1440 / logical dots per inch).
float fTwipsPerPixelX(Context& ctx);
float fTwipsPerPixelY(Context& ctx);

// Measures the primary screen once: the twips factors, its size in pixels and twips.
void determineScreenDimensions(Context& ctx);

// Decides landscape or portrait, applies the position and hiding rules of that
// orientation and keeps the widget window on the screen that holds its top-left corner.
void mainScreen(Context& ctx, cfMain& widgetHost);

// Runs mainScreen again when the primary screen's size in pixels has changed.
void rotationTimer_Timer(Context& ctx, cfMain& widgetHost);

} // namespace ambrel
