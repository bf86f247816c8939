/*
 * Loads numbered programme texts and identifier names into two hashes and builds GL programmes
 * from them. The free lookup functions go through the one shared store, which the first lookup
 * fills. buildSinkProgram compiles, links and binds in that order, and on success leaves the
 * programme bound so that its caller can set uniforms at once. checkGLError stands apart and keeps
 * its own record of the codes already logged.
 */
#include "gl/ShaderStore.h"

#include "foundation/Log.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QOpenGLFunctions>
#include <QOpenGLShaderProgram>

#include <mutex>
#include <set>

// Q_INIT_RESOURCE must be used outside any namespace. Calling it makes the
// linker keep the resource data of this static library.
static void initGlShaderResources()
{
    Q_INIT_RESOURCE(glshaders);
}

namespace
{
// A programme text is a few kilobytes; anything far larger is not ours.
constexpr qint64 maxResourceBytes = 1 << 20;

QByteArray readBounded(const QString& path)
{
    QFile file(path);
    // The size is tested before the read, so an oversized file is never loaded. A file that cannot
    // be opened gives the same empty result, which the constructor takes as absent.
    if (!file.open(QIODevice::ReadOnly) || file.size() > maxResourceBytes)
        return {};
    return file.read(maxResourceBytes);
}
} // namespace

ShaderStore::ShaderStore(const QString& root)
{
    const QJsonDocument document = QJsonDocument::fromJson(readBounded(root + "/names.json"));
    const QJsonObject table = document.object();
    for (auto it = table.begin(); it != table.end(); ++it)
    {
        bool ok = false;
        const int number = it.key().toInt(&ok);
        // A bad entry is skipped alone and the rest still load: the key "x" fails the conversion,
        // and "77" lies past maxNumber.
        if (ok && number >= 0 && number <= maxNumber && it.value().isString())
            names.insert(number, it.value().toString());
    }
    for (int number = 0; number <= maxNumber; ++number)
    {
        const QByteArray text = readBounded(root + "/programs/" + QString::number(number));
        if (!text.isEmpty())
            sources.insert(number, QString::fromUtf8(text));
    }
}

const ShaderStore& ShaderStore::instance()
{
    static const ShaderStore store = [] {
        // Has to come before the constructor, which reads the resource paths at once. The lambda
        // keeps both steps inside the single initialisation of the static.
        initGlShaderResources();
        return ShaderStore(QStringLiteral(":/sonvela/gl"));
    }();
    return store;
}

QString ShaderStore::source(int number) const
{
    return sources.value(number);
}

QString ShaderStore::name(int number) const
{
    return names.value(number);
}

QString shaderSource(int number)
{
    return ShaderStore::instance().source(number);
}

QString shaderName(int number)
{
    return ShaderStore::instance().name(number);
}

bool compileVertexShader(QOpenGLShaderProgram& program, int number)
{
    if (program.addShaderFromSourceCode(QOpenGLShader::Vertex, shaderSource(number)))
        return true;
    Logger::logf(Logger::Error, "failed to compile vertex shader %i", number);
    return false;
}

bool compileFragmentShader(QOpenGLShaderProgram& program, int number)
{
    if (program.addShaderFromSourceCode(QOpenGLShader::Fragment, shaderSource(number)))
        return true;
    Logger::logf(Logger::Error, "failed to compile fragment shader %i", number);
    return false;
}

bool buildSinkProgram(QOpenGLShaderProgram& program, int vertexNumber, int fragmentNumber)
{
    if (!compileVertexShader(program, vertexNumber))
    {
        // The compile function has already logged the number; this adds the compiler's text, so
        // one failure gives two log lines.
        Logger::logf(Logger::Error, "error init line vshader: %s", program.log().toUtf8().constData());
        return false;
    }
    if (!compileFragmentShader(program, fragmentNumber))
    {
        Logger::logf(Logger::Error, "error init line fshader: %s", program.log().toUtf8().constData());
        return false;
    }
    if (!program.link())
    {
        Logger::logf(Logger::Error, "error link line shader: %s", program.log().toUtf8().constData());
        return false;
    }
    if (!program.bind())
    {
        Logger::logf(Logger::Error, "error bind line shader: %s", program.log().toUtf8().constData());
        return false;
    }
    return true;
}

void checkGLError()
{
    QOpenGLContext* context = QOpenGLContext::currentContext();
    if (context == nullptr)
        return;
    static std::mutex reportedMutex;
    static std::set<unsigned> reported;
    QOpenGLFunctions* functions = context->functions();
    // A lost context keeps answering an error; the bound stops the loop.
    for (int i = 0; i < 32; ++i)
    {
        // Each call answers and clears one recorded error, and several may be waiting, hence the
        // loop.
        const GLenum error = functions->glGetError();
        if (error == GL_NO_ERROR)
            break;
        std::lock_guard<std::mutex> lock(reportedMutex);
        // insert reports true only for a code not yet in the set: 1282 read twice is logged once.
        // The mutex guards the set, which all callers share.
        if (reported.insert(error).second)
            Logger::logf(Logger::Error, "gl error %u", error);
    }
}
