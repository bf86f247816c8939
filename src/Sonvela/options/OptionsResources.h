#pragma once
// Registers the options sheet's compiled-in images (":/res/hiresMenuImages@2x.png",
// ":/res/hiresMainframe@2x.png", the page icons) once; every user calls it
// before loading one. GUI thread.
void registerOptionsResources();
