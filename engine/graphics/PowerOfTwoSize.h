#pragma once

// The texture side for an image side: the side itself when the renderer takes any size, else the
// smallest of 8, 16, ..., 8192 that holds it. 0 (no texture) for a side above 8192 either way, so
// a damaged header can never ask for a giant buffer, and for a negative side.
int PowerOfTwoSize(int side, bool supportsNpot);
