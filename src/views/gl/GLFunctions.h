#pragma once
// The process-wide OpenGL function tables of the view code.
//
// The host window calls initOpenGLFunctions from its initializeGL (its
// context current, GUI thread) and releaseOpenGLFunctions from its
// destructor; a second host window replaces the tables. glFunctions() is the
// table for draw calls, viewport, blending, clearing and sub-image uploads;
// glCoreFunctions() serves the code that needs 3.3 core functions. Both are
// null before initOpenGLFunctions and after releaseOpenGLFunctions.
//
// The core table is the context's own QOpenGLFunctions_3_3_Core, so it can
// never outlive the context it is bound to; the general table is owned here
// and deleted at release or at process exit (deleting it makes no GL call).
//
// currentCoreFunctions() is what the sinks use: the 3.3 core functions of
// whatever context is current (null without one or when the context cannot
// give them).
class QOpenGLFunctions;
class QOpenGLFunctions_3_3_Core;

// True: the program asks for a 3.3 core-profile surface with multisampling.
bool useOpenGLCoreProfile();

// With a context current. False when there is no current context or the
// core table was asked for and the context does not offer 3.3 core.
bool initOpenGLFunctions(bool core);
void releaseOpenGLFunctions();

QOpenGLFunctions* glFunctions();
QOpenGLFunctions_3_3_Core* glCoreFunctions();

QOpenGLFunctions_3_3_Core* currentCoreFunctions();

// Mesa's software renderer (llvmpipe) starts one rasterizer thread per CPU
// and wakes all of them for every scene it draws. A frame of this program is
// small (a copied picture, new columns, lines), so on a machine with many
// CPUs the waking costs more than the drawing: with sixteen threads a frame
// that only clears the window took 0.44 cores at 60 frames/s, with four
// 0.31, with one 0.14. Unless the user chose a number (LP_NUM_THREADS), at
// most four are used. Call before the first OpenGL context is made; other
// renderers do not read the variable.
void limitSoftwareRendererThreads();
