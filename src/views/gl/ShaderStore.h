#pragma once
// The store of the GL programme texts and of the attribute and uniform names
// that the sinks and view painters build their programmes from, by number.
//
// Texts and names are plain GLSL 3.30 core files kept as Qt resources under
// ":/sonvela/gl" (glshaders.qrc): "programs/<n>" is the programme text of
// number n, "names.json" an object from decimal name numbers to identifier
// names. Callers use the public numbers 0..maxNumber; any other number, and a
// number the resources do not have, gives an empty text.
//
// ShaderStore::instance() is built on first use (thread-safe static) and
// lives until exit; a store over another folder can be made for tests. A
// missing or broken resource leaves the store empty: every lookup returns an
// empty text, programmes built from it fail to compile and are logged.
// Lookups are read-only after construction, so any thread may call them; GL
// work (the compile functions below) belongs to the GUI thread with the
// host's context current.
#include <QHash>
#include <QString>

class QOpenGLShaderProgram;

class ShaderStore
{
public:
    static constexpr int maxNumber = 76;

    // Reads "<root>/names.json" and "<root>/programs/<n>" for 0..maxNumber.
    explicit ShaderStore(const QString& root);

    // The store over the program's own resources.
    static const ShaderStore& instance();

    QString source(int number) const;
    QString name(int number) const;

private:
    QHash<int, QString> sources;
    QHash<int, QString> names;
};

// The instance's programme text and identifier name of a number.
QString shaderSource(int number);
QString shaderName(int number);

// Adds a vertex / fragment shader whose source is programme text `number`;
// on failure logs "failed to compile vertex shader %i" (or "... fragment
// shader %i") at level Error and answers false.
bool compileVertexShader(QOpenGLShaderProgram& program, int number);
bool compileFragmentShader(QOpenGLShaderProgram& program, int number);

// The common build of every sink's programme: compile both shaders, link and
// bind. Each failing step logs its message with the programme's log text at
// level Error ("error init line vshader: %s", "error init line fshader: %s",
// "error link line shader: %s", "error bind line shader: %s") and stops.
// Attribute and uniform lookups are the caller's.
bool buildSinkProgram(QOpenGLShaderProgram& program, int vertexNumber, int fragmentNumber);

// Reads GL errors until none is left and logs "gl error %u" at level Error,
// once per distinct error code for the whole run. Context current.
void checkGLError();
