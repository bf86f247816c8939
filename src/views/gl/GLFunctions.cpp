/*
 * Holds one pair of function tables for the whole process, filled from the context current at
 * initialisation, and separately looks up the core functions of whichever context is current at
 * the call. The stored pair does not follow a later context switch, while currentCoreFunctions
 * does. limitSoftwareRendererThreads stands apart and only sets an environment variable.
 */
#include "gl/GLFunctions.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QOpenGLFunctions_3_3_Core>
#include <QThread>
#include <QtGlobal>

#include <algorithm>

#include <memory>

namespace
{
std::unique_ptr<QOpenGLFunctions> generalTable;
QOpenGLFunctions_3_3_Core* coreTable = nullptr;
} // namespace

bool useOpenGLCoreProfile()
{
    return true;
}

bool initOpenGLFunctions(bool core)
{
    // Clearing first means that a failed call leaves no table of an earlier context behind.
    releaseOpenGLFunctions();
    QOpenGLContext* context = QOpenGLContext::currentContext();
    if (context == nullptr)
        return false;
    generalTable = std::make_unique<QOpenGLFunctions>(context);
    generalTable->initializeOpenGLFunctions();
    if (core)
    {
        coreTable = context->versionFunctions<QOpenGLFunctions_3_3_Core>();
        if (coreTable == nullptr || !coreTable->initializeOpenGLFunctions())
        {
            // The general table stays available although the answer is false.
            coreTable = nullptr;
            return false;
        }
    }
    return true;
}

void releaseOpenGLFunctions()
{
    generalTable.reset();
    coreTable = nullptr;
}

QOpenGLFunctions* glFunctions()
{
    return generalTable.get();
}

QOpenGLFunctions_3_3_Core* glCoreFunctions()
{
    return coreTable;
}

QOpenGLFunctions_3_3_Core* currentCoreFunctions()
{
    QOpenGLContext* context = QOpenGLContext::currentContext();
    if (context == nullptr)
        return nullptr;
    auto* functions = context->versionFunctions<QOpenGLFunctions_3_3_Core>();
    if (functions != nullptr && !functions->initializeOpenGLFunctions())
        return nullptr;
    return functions;
}

void limitSoftwareRendererThreads()
{
    if (qEnvironmentVariableIsSet("LP_NUM_THREADS"))
        return;
    // 16 CPUs give 4 threads, 2 give 2.
    const int threads = std::clamp(QThread::idealThreadCount(), 1, 4);
    qputenv("LP_NUM_THREADS", QByteArray::number(threads));
}
