/*
 * Draws a frame of a spectrogram and its overlays from columns handed over through a
 * SpectrogramColumnExchange. draw takes a slot, and drawFrame writes its columns into a ring
 * texture with one row per column. The spectrogram reaches the screen through a cached picture or,
 * where that does not fit, straight from the ring. Selection lines, pitch curve, background,
 * sliders and filter shapes follow in that order. Texture, axis, selection and curve are kept
 * between frames, and the dirty and valid flags decide what is rebuilt.
 */
#include "frequency/FreqViewGLPainter.h"

#include "analysis/SpectrogramColumnExchange.h"
#include "analysis/FreqViewModelInput.h"
#include "engine/FileSession.h"
#include "engine/TimeRulerEventManager.h"
#include "engine/TimeRulerModel.h"
#include "foundation/Log.h"
#include "frequency/GLPainterParent.h"
#include "analysis/PitchHistory.h"
#include "audio/InputLatencyTrace.h"
#include "settings/ColorGradientModelSchemes.h"
#include "gl/GLFunctions.h"
#include "gl/LineSinkPen.h"
#include "gl/PictureLayer.h"
#include "gl/PolylineSink.h"
#include "gl/ShaderStore.h"
#include "platform/SystemInfo.h"
#include "settings/AnalyzerDisplayType.h"
#include "settings/ColorGradientModel.h"
#include "settings/ColorLookupTable.h"
#include "settings/ColorTable.h"
#include "settings/VarnikGraphOptions.h"

#include <QImage>
#include <QMatrix4x4>
#include <QVector4D>
#include <QOpenGLFunctions_3_3_Core>
#include <QOpenGLContext>
#include <QOpenGLTexture>

#include <algorithm>
#include <cmath>

namespace
{
// Keys for the shader store: the first two select program texts through shaderSource, the others
// select variable names through shaderName. They must agree with the store's tables, because
// buildProgram finds attributes and uniforms by the names they yield.
constexpr int vertexProgramme = 58;
constexpr int fragmentProgramme = 41;
constexpr int positionName = 53;
constexpr int quadsName = 32;
constexpr int matrixName = 64;
constexpr int colorMapName = 38;
constexpr int dataName = 62;

bool openGLInfoLogged = false;

struct DisplayFlags
{
    bool spectrogram = true;
    bool pitch = true;
    bool vibrato = false;
};

DisplayFlags displayFlags(FileSession* session)
{
    DisplayFlags flags;
    if (const Options::VarnikGraphOptions* options = session ? session->getOptions() : nullptr)
    {
        const Options::AnalyzerDisplayType& display = options->getAnalyzerDisplayType();
        flags.spectrogram = display.getDisplaySpectrogram();
        flags.pitch = display.isPitchOnSpectrogram();
        flags.vibrato = display.getShowVibratoCycles();
    }
    return flags;
}

// The unrounded pixel of f along the axis from its low end (f <= 0 as 0 Hz).
double axisPixel(const LinLogConverter& axis, double f)
{
    // The comparison is false for NaN as well, so NaN also counts as 0 Hz. Subtracting getPixelMin
    // makes the low end pixel 0, which pitchSegments relies on.
    return axis.valueToPixelExact(f > 0.0 ? f : 0.0) - axis.getPixelMin();
}
} // namespace

FreqViewGLPainter::FreqViewGLPainter(GLPainterParent* parent, FileSession* session, bool frequencyVertical,
                                     SpectrogramColumnExchange* exchange)
    : parent(parent), session(session), exchange(exchange), frequencyVertical(frequencyVertical),
      sliders(frequencyVertical ? 0 : 1, false)
{
    if (parent)
        parent->prepareSliderImages(true);
}

// The GL context should be current here: releasePicture deletes its raw names just in that case,
// and the Qt wrappers need a context to free theirs.
FreqViewGLPainter::~FreqViewGLPainter()
{
    releasePicture();
    colorMapTexture.reset();
    dataTexture.reset();
    if (vertexArray.isCreated())
        vertexArray.destroy();
    if (copyVertexArray.isCreated())
        copyVertexArray.destroy();
    if (vertexBuffer.isCreated())
        vertexBuffer.destroy();
    if (indexBuffer.isCreated())
        indexBuffer.destroy();
}

void FreqViewGLPainter::setViewportSize(int width, int height, double ratio)
{
    // Drops the textures and lets later frames make them again. The ring texture has to wait for a
    // slot with data; until then the spectrogram is left out.
    pictureValid = false;
    dataTexture.reset();
    colorMapTexture.reset();
    viewportWidth = width;
    viewportHeight = height;
    devicePixelRatio = ratio > 0.0 ? ratio : 1.0;
    overlayLines.setViewportSize(width, height);
    filterShapes.setViewportSize(width, height);
    // An empty copy differs from any non-empty set of lines, so the next overlay lines are
    // uploaded even if their vertices come out the same.
    lastOverlay.clear();
    if (pitchLine)
        pitchLine->setViewportSize(width, height, devicePixelRatio);
    pitchColourTextureMade = false;
    pitchDirty = true;
    background.setViewportSize(width, height, devicePixelRatio);
    sliders.setViewportSize(width, height);
    hasData = false;
}

void FreqViewGLPainter::updateColors()
{
    selectionLineColor = LineSink::opaque(ColorTable::getColor(ColorTable::SelectionLine));
    pitchLineColor = LineSink::opaque(ColorTable::getColor(ColorTable::PitchLine));
    pitchLineWidth = std::max(0.5f, ColorTable::getLineWidth(ColorTable::PitchLine));
    background.updateColor();
    // Makes the next drawFrame run applySettings, which drops the colour map. It is then built
    // again from the new background colours, and that in turn invalidates the picture.
    settingsApplied = false;
    pitchDirty = true;
}

void FreqViewGLPainter::initializeGL()
{
    overlayLines.initializeGL();
    filterShapes.initializeGL();
    pitchLine = std::make_unique<PolylineSink>(false);
    pitchLine->setViewportSize(viewportWidth, viewportHeight, devicePixelRatio);
    background.initializeGL();
    sliders.initializeGL();
    if (parent && parent->handleAtlas())
        sliders.setHandleAtlas(*parent->handleAtlas());
    vertexBuffer.create();
    indexBuffer.create();
    vertexArray.create();
    buildProgram();
    updateColors();
    glInitialised = true;
    if (!openGLInfoLogged)
    {
        openGLInfoLogged = true;
        SystemInfo::logOpenGLInfo();
    }
}

void FreqViewGLPainter::buildProgram()
{
    // Any failure below returns with programReady still false. Both ways of drawing the
    // spectrogram check it and leave the spectrogram out, while the overlays are drawn as usual.
    programReady = false;
    if (!program.addShaderFromSourceCode(QOpenGLShader::Vertex, shaderSource(vertexProgramme)))
    {
        Logger::logf(Logger::Error, "error init spectrogram vshader: %s", program.log().toUtf8().constData());
        return;
    }
    if (!program.addShaderFromSourceCode(QOpenGLShader::Fragment, shaderSource(fragmentProgramme)))
    {
        Logger::logf(Logger::Error, "error init spectrogram fshader: %s", program.log().toUtf8().constData());
        return;
    }
    if (!program.link())
    {
        Logger::logf(Logger::Error, "error link spectrogram shader: %s", program.log().toUtf8().constData());
        return;
    }
    if (!program.bind())
    {
        Logger::logf(Logger::Error, "error bind spectrogram shader: %s", program.log().toUtf8().constData());
        return;
    }
    positionAttribute = program.attributeLocation(shaderName(positionName));
    quadsUniform = program.uniformLocation(shaderName(quadsName));
    matrixUniform = program.uniformLocation(shaderName(matrixName));
    colorMapSampler = program.uniformLocation(shaderName(colorMapName));
    dataSampler = program.uniformLocation(shaderName(dataName));
    // The vertex array records the attribute layout together with the buffer bound at that moment,
    // so vertexBuffer has to be bound before setAttributeBuffer. Later draws then bind the vertex
    // array alone.
    vertexArray.bind();
    vertexBuffer.bind();
    if (positionAttribute >= 0)
    {
        program.enableAttributeArray(positionAttribute);
        program.setAttributeBuffer(positionAttribute, GL_FLOAT, 0, 2, 8);
    }
    vertexArray.release();
    vertexBuffer.release();
    program.release();
    programReady = positionAttribute >= 0;
}

void FreqViewGLPainter::applySettings()
{
    colorMapTexture.reset();
    if (pitchLine)
    {
        pitchLine->setOrientation(frequencyVertical ? 1 : 0);
        pitchLine->setViewportSize(viewportWidth, viewportHeight, devicePixelRatio);
    }
    settingsApplied = true;
}

bool FreqViewGLPainter::draw()
{
    if (!glInitialised)
        initializeGL();
    if (!exchange)
        return false;
    InputLatencyTrace& trace = InputLatencyTrace::instance();
    if (trace.enabled())
        trace.spectrogramDrawn(InputLatencyTrace::nowNs());
    // The slot is held from acquireRead until releaseRead. drawFrame returns early in some cases,
    // so the release stands here, where it is reached after each of them.
    ColumnSlot& slot = exchange->acquireRead();
    drawFrame(slot);
    return exchange->releaseRead();
}

// Draws either from a slot with new columns or, when the slot has none, from what earlier frames
// left behind. The order counts: the slot's state is taken over first, then the ring texture is
// updated, then the spectrogram is drawn, then the layers that go with it.
void FreqViewGLPainter::drawFrame(ColumnSlot& slot)
{
    const bool newColumns = slot.hasData();
    pictureUsedLastFrame = false;
    if (newColumns)
    {
        frameAxis = slot.binMap.getAxis();
        frameAxis.setPixelSize(std::max(1, slot.binMap.getPixelCount()));
    }
    if (newColumns && slot.binMap.getPositions().empty())
        return;
    if (!settingsApplied)
        applySettings();
    if (newColumns)
    {
        exchange->recordUploaded(slot);
        selection[0] = slot.selectionColumns[0];
        selection[1] = slot.selectionColumns[1];
        pitchDirty = true;
        // Between full refreshes the newest column can only grow; a full refresh starts it again
        // at -1. Block ends are exclusive: blocks [90, 100) and [100, 104) give 103.
        int32_t newest = slot.fullRefresh ? -1 : newestColumn;
        for (int i = 0; i < slot.blockCount && i < static_cast<int>(slot.blocks.size()); ++i)
            if (!slot.blocks[static_cast<std::size_t>(i)].isEmpty())
                newest = std::max(newest, slot.blocks[static_cast<std::size_t>(i)].end - 1);
        newestColumn = newest;
    }
    visibleColumns = exchange->getUploadedRange();
    quads.selection[0] = selection[0];
    quads.selection[1] = selection[1];
    quads.visible[0] = visibleColumns.start;
    quads.visible[1] = visibleColumns.end;

    const DisplayFlags flags = displayFlags(session);
    const bool fileHasFrames = session ? session->getFrameCount() > 0 : true;
    if (flags.spectrogram && fileHasFrames && visibleColumns.start < visibleColumns.end)
    {
        if (newColumns && slot.fullRefresh)
        {
            dataTexture.reset();
            hasData = false;
        }
        // The texture is as wide as the bin count and as high as the ring. With another bin count
        // uploadColumns would skip the blocks for their stride, and with another ring size columns
        // would land on the wrong rows.
        if (newColumns && dataTexture
            && (textureBins != slot.binMap.getOutputCount() || textureRows != std::max(slot.ringSize, 0)))
        {
            dataTexture.reset();
            hasData = false;
        }
        // A slot with data is needed to build the texture. A frame without one goes on to the
        // overlays; a frame with new columns whose texture could not be made ends here.
        if (!dataTexture)
        {
            if (!newColumns || !createDataTexture(slot))
            {
                if (newColumns)
                    return;
            }
        }
        if (dataTexture)
        {
            if (!colorMapTexture)
                createColorMapTexture();
            // uploadColumns writes to the texture bound on the active unit, and both ways of
            // drawing sample the data from unit 0, so this binding comes first and lasts until
            // they are done.
            dataTexture->bind(0);
            rowsToShade.clear();
            if (newColumns)
                uploadColumns(slot);
            // The picture path answers false before it has drawn anything on the screen, so the
            // direct drawing can take over in the same frame.
            if (!drawSpectrogramFromPicture())
                drawSpectrogram();
            dataTexture->release(0);
        }
    }
    // Columns that went into the texture without the picture (or a frame
    // that drew no spectrogram) leave the picture behind the texture.
    if (!pictureUsedLastFrame)
        pictureValid = false;
    const PitchHistory& history = exchange->readHistory();
    dispatchPitchNote(history);
    vibratoMarks.clear();
    if (flags.vibrato && history.vibrato)
    {
        // One display column per pixel along time, from the first visible. A
        // cycle rate of 0 only marks where a vibrato run ended.
        const std::vector<double>& times = history.vibrato->getCycleTimes();
        const std::vector<double>& rates = history.vibrato->getCycleRates();
        for (std::size_t i = 0; i < times.size() && i < rates.size(); ++i)
            if (rates[i] > 0.0)
                vibratoMarks.push_back(times[i]);
    }
    // Null stands for no marks. Otherwise the pointer goes to vibratoMarks itself, which must stay
    // unchanged until background.draw below has run.
    background.setMarkPositions(vibratoMarks.empty() ? nullptr : &vibratoMarks);
    drawSelectionLines();
    if (flags.pitch)
    {
        const Options::VarnikGraphOptions* options = session ? session->getOptions() : nullptr;
        const bool byFrequency = options && options->getAnalyzerDisplayType().colorPitchByFrequency;
        if (slot.fullRefresh)
            pitchColourTextureMade = false;
        if (byFrequency && !pitchColourTextureMade)
            createPitchColorTexture();
        // This branch and createPitchColorTexture set pitchDirty when they change how the curve is
        // coloured, so they have to run before drawPitchCurve, which then rebuilds the geometry in
        // the same frame.
        if (!byFrequency && pitchTextured)
        {
            pitchLine->setTextured(false);
            pitchTextured = false;
            pitchDirty = true;
        }
        drawPitchCurve(history, newColumns);
    }
    // The background comes after the spectrogram, the lines and the curve, because the blending in
    // drawBackground fills in what they left transparent. Sliders and filter shapes then go on
    // top.
    countUpload(background.draw(frameAxis, frequencyVertical, *this, nullptr));
    countUpload(sliders.drawLayer(parent, session, *this, frequencyVertical));
    countUpload(filterShapes.draw(parent));
}

// Builds the bin mesh and an empty ring texture, one texel per bin across and one row per ring
// place; uploadColumns fills it afterwards. Answers false, with no texture kept, if a dimension is
// not positive or the storage could not be allocated.
bool FreqViewGLPainter::createDataTexture(const ColumnSlot& slot)
{
    const int bins = slot.binMap.getOutputCount();
    const int rows = slot.ringSize;
    if (bins <= 0 || rows <= 0)
        return false;
    const DisplayBinMap& map = slot.binMap;
    const int dense = map.getDenseStart();
    const int own = dense < 0 ? -1 : dense;
    mesh.build(map.getPositions(), own, bins, map.getPixelCount());
    mesh.makeStrip();
    indexCount = static_cast<int>(mesh.indices.size());
    const int vertexBytes = static_cast<int>(mesh.vertices.size() * sizeof(float));
    const int indexBytes = static_cast<int>(mesh.indices.size() * sizeof(uint16_t));
    vertexBuffer.bind();
    // The buffer grows but never shrinks. A buffer of 4000 bytes takes a mesh of 3000 by write and
    // one of 5000 by allocate; after a write, indexCount keeps the draw call away from the stale
    // rest.
    if (vertexBytes > vertexBufferBytes)
    {
        vertexBuffer.allocate(mesh.vertices.data(), vertexBytes);
        vertexBufferBytes = vertexBytes;
    }
    else
    {
        vertexBuffer.write(0, mesh.vertices.data(), vertexBytes);
    }
    vertexBuffer.release();
    // The element buffer binding is part of the vertex array.
    vertexArray.bind();
    indexBuffer.bind();
    if (indexBytes > indexBufferBytes)
    {
        indexBuffer.allocate(mesh.indices.data(), indexBytes);
        indexBufferBytes = indexBytes;
    }
    else
    {
        indexBuffer.write(0, mesh.indices.data(), indexBytes);
    }
    // The vertex array is released before the index buffer. In the other order it would record the
    // unbinding and lose its element buffer.
    vertexArray.release();
    indexBuffer.release();
    countUpload(vertexBytes + indexBytes);

    dataTexture = std::make_unique<QOpenGLTexture>(QOpenGLTexture::Target2D);
    dataTexture->setFormat(QOpenGLTexture::R32F);
    dataTexture->setSize(bins, rows);
    dataTexture->setMipLevels(1);
    dataTexture->setMinMagFilters(QOpenGLTexture::Linear, QOpenGLTexture::Linear);
    dataTexture->setWrapMode(QOpenGLTexture::ClampToEdge);
    dataTexture->allocateStorage(QOpenGLTexture::Red, QOpenGLTexture::Float32);
    if (!dataTexture->isStorageAllocated())
    {
        dataTexture.reset();
        return false;
    }
    textureBins = bins;
    textureRows = rows;
    pictureValid = false;
    return true;
}

// Makes a texture of two rows, row 0 for normal and row 1 for selected columns. The picture holds
// finished colours, so each new map makes it invalid; the ring texture holds plain values and
// needs no new upload.
void FreqViewGLPainter::createColorMapTexture()
{
    const Options::VarnikGraphOptions* options = session ? session->getOptions() : nullptr;
    ColorGradientModel model = options ? options->getSpectrogramColorMap() : ColorGradientModel(true);
    ColorLookupTable normal(4096, 96);
    ColorLookupTable selected(4096, 96);
    model.fillColorLookupTable(normal, ColorTable::getColor(ColorTable::Background), 0.42f);
    model.fillColorLookupTable(selected, ColorTable::getColor(ColorTable::SelectedBackground), 0.42f);
    QImage image(4096, 2, QImage::Format_RGBA8888);
    image.fill(Qt::transparent);
    for (int row = 0; row < 2; ++row)
    {
        const ColorLookupTable& table = row == 0 ? normal : selected;
        auto* line = reinterpret_cast<uint32_t*>(image.scanLine(row));
        const int n = std::min<int>(4096, static_cast<int>(table.entries.size()));
        // Entries are copied as they are, so they must already hold their bytes in R, G, B, A
        // order. Texels past the end of a shorter table stay transparent.
        std::copy(table.entries.begin(), table.entries.begin() + n, line);
    }
    colorMapTexture = std::make_unique<QOpenGLTexture>(image, QOpenGLTexture::DontGenerateMipMaps);
    colorMapTexture->setMinMagFilters(QOpenGLTexture::Linear, QOpenGLTexture::Linear);
    colorMapTexture->setWrapMode(QOpenGLTexture::ClampToEdge);
    pictureValid = false;
}

// Copies the slot's visible columns into their ring rows and notes each written run in rowsToShade
// for the picture path. A block may take two uploads, since a run can wrap at the ring's end. The
// caller must have bound dataTexture on the active unit.
void FreqViewGLPainter::uploadColumns(const ColumnSlot& slot)
{
    QOpenGLFunctions_3_3_Core* gl = currentCoreFunctions();
    if (!gl || textureBins <= 0)
        return;
    hasData = true;
    const int32_t first = slot.visibleColumns.start;
    for (int i = 0; i < slot.blockCount; ++i)
    {
        const ColumnBlock& block = slot.blocks[static_cast<std::size_t>(i)];
        const FrameRange inside = FrameRange{block.start, block.end}.intersection(slot.visibleColumns);
        RowUpload plan[2];
        const int uploads = planColumnUploads(inside.start, inside.end, first, slot.ringOffset, slot.ringSize, plan);
        const std::size_t stride = static_cast<std::size_t>(std::max(0, block.stride));
        // glTexSubImage2D reads the rows here as packed at textureBins values each, so a block
        // with another stride would come out sheared; it is passed over.
        if (stride != static_cast<std::size_t>(textureBins))
            continue;
        // Place of the first visible column within the block's data, counted in columns. A block
        // starting at column 100 with offset 2 has column 103 at place 5, and with a stride of 512
        // its values begin at 2560.
        const std::size_t firstPlace = static_cast<std::size_t>(inside.start - block.start + block.offset);
        for (int u = 0; u < uploads; ++u)
        {
            const std::size_t from = (firstPlace + static_cast<std::size_t>(plan[u].columnOffset)) * stride;
            const std::size_t values = static_cast<std::size_t>(plan[u].rowCount) * stride;
            // A run that would read past the block's data or write past the texture's last row is
            // skipped whole.
            if (from + values > block.data.size() || plan[u].firstRow + plan[u].rowCount > textureRows)
                continue;
            gl->glTexSubImage2D(GL_TEXTURE_2D, 0, 0, plan[u].firstRow, textureBins, plan[u].rowCount, GL_RED,
                                GL_FLOAT, block.data.data() + from);
            rowsToShade.emplace_back(plan[u].firstRow, plan[u].rowCount);
            countUpload(static_cast<int64_t>(values * sizeof(float)));
        }
    }
}

void FreqViewGLPainter::drawSpectrogram()
{
    const int ring = exchange->getUploadedRingSize();
    if (ring == 0 || !hasData || !programReady || !colorMapTexture)
        return;
    QOpenGLFunctions_3_3_Core* gl = currentCoreFunctions();
    if (!gl)
        return;
    quads.ringSize = ring;
    quads.ringStart = exchange->getUploadedRingOffset();
    // split works from the ring size, ring start, selection and visible range, so all of them have
    // to be set before it.
    quads.split();
    if (quads.count() == 0)
        return;
    vertexArray.bind();
    program.bind();
    colorMapTexture->bind(1);
    program.setUniformValue(colorMapSampler, 1);
    program.setUniformValue(dataSampler, 0);
    program.setUniformValueArray(quadsUniform, quads.packed().data(), 5 * quads.count(), 1);
    QMatrix4x4 matrix;
    // The mesh has time running down the y axis. The quarter turn maps (x, y) to (-y, x), so row 0
    // at y = 1 comes to x = -1, the left edge, and frequency runs upwards.
    if (frequencyVertical)
        matrix.rotate(90.0f, 0.0f, 0.0f, 1.0f);
    program.setUniformValue(matrixUniform, matrix);
    gl->glDisable(GL_BLEND);
    gl->glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_SHORT, nullptr, quads.count());
    colorMapTexture->release(1);
    program.release();
    vertexArray.release();
}

// The GL names are deleted just with a current context, but the fields are reset in any case, so
// the next picture is created from nothing and no stale name is bound.
void FreqViewGLPainter::releasePicture()
{
    QOpenGLFunctions_3_3_Core* gl = currentCoreFunctions();
    if (gl && QOpenGLContext::currentContext())
    {
        if (pictureFramebuffer)
            gl->glDeleteFramebuffers(1, &pictureFramebuffer);
        if (pictureTexture)
            gl->glDeleteTextures(1, &pictureTexture);
    }
    pictureFramebuffer = 0;
    pictureTexture = 0;
    pictureWidth = 0;
    pictureHeight = 0;
    pictureValid = false;
}

namespace
{
// The GL pixel span (from the viewport's low edge) of the ring rows or
// screen columns [from, to) along time: time runs along x from the left in
// the usual layout, and from the top down when frequency runs horizontally.
std::pair<int, int> timeSpan(int from, int to, bool frequencyVertical, int height)
{
    if (frequencyVertical)
        return {from, to};
    // With a height of 600, rows [0, 10) become pixels [590, 600), since GL counts from the
    // bottom.
    return {height - to, height - from};
}
} // namespace

bool FreqViewGLPainter::buildCopyProgram()
{
    // There is one attempt per painter: after a failure isLinked goes on answering false, and the
    // shader is not compiled again every frame.
    if (copyProgramTried)
        return copyProgram.isLinked();
    copyProgramTried = true;
    // A strip over the whole viewport; the picture is read at the pixel's
    // own place moved along time by the ring start, wrapping at the end.
    static const char* vertex = R"(#version 330 core
uniform vec4 pieces[2];
uniform bool alongX;
uniform float across;
out vec2 place;
void main()
{
    // Two quads of six vertices; a quad is (clip start, clip end, picture
    // start, picture end) along time, the whole viewport across it.
    vec4 piece = pieces[gl_VertexID / 6];
    int corner = gl_VertexID % 6;
    float t = (corner == 1 || corner == 2 || corner == 4) ? 1.0 : 0.0;
    float a = (corner == 2 || corner == 4 || corner == 5) ? 1.0 : 0.0;
    float clip = mix(piece.x, piece.y, t);
    float picture = mix(piece.z, piece.w, t);
    // Across time only as far as the spectrogram reaches (its highest bin
    // may end below the viewport's edge; what lies beyond is not its own).
    float side = mix(-1.0, across, a);
    float sidePlace = (side + 1.0) * 0.5;
    if (alongX)
    {
        place = vec2(picture, sidePlace);
        gl_Position = vec4(clip, side, 0.0, 1.0);
    }
    else
    {
        place = vec2(sidePlace, picture);
        gl_Position = vec4(side, clip, 0.0, 1.0);
    }
}
)";
    if (!buildPictureCopyProgram(copyProgram, vertex, "spectrogram copy"))
        return false;
    copyPictureUniform = copyProgram.uniformLocation("picture");
    copyPiecesUniform = copyProgram.uniformLocation("pieces");
    copyAlongXUniform = copyProgram.uniformLocation("alongX");
    copyAcrossUniform = copyProgram.uniformLocation("across");
    // The array holds no attributes, as the shader works from gl_VertexID alone, but a core
    // profile draws only with a vertex array bound.
    copyVertexArray.create();
    return true;
}

bool FreqViewGLPainter::drawSpectrogramFromPicture()
{
    // The spectrogram's fragment work (two dependent texture reads per
    // pixel) is the dearest thing in a frame on a software renderer, and
    // between two frames only the newest columns change: the rest of the
    // picture only moves. So the ring is shaded into a picture of its own,
    // one pixel per ring row, a frame shades only the rows that came new,
    // and the visible part is copied onto the screen, the ring's start at
    // the viewport's start, as the quads would have drawn it. Kept only
    // where that copy is exact: one ring row per device pixel along time
    // and the visible range as long as the ring (the usual case) or shorter
    // at its end (the newest column of a take, the file's end), where the
    // copy stops where the columns stop; any other layout draws directly.
    const int ring = exchange->getUploadedRingSize();
    if (ring == 0 || !hasData || !programReady || !colorMapTexture)
        return false;
    QOpenGLFunctions_3_3_Core* gl = currentCoreFunctions();
    if (!gl)
        return false;
    // The viewport is asked of GL and not taken from the stored size: the ring has to match it in
    // device pixels, and its origin is needed again when the copy is drawn.
    GLint viewport[4] = {0, 0, 0, 0};
    gl->glGetIntegerv(GL_VIEWPORT, viewport);
    const int width = viewport[2];
    const int height = viewport[3];
    const int length = frequencyVertical ? width : height;
    const int shown = visibleColumns.length();
    // buildCopyProgram stands last, so the shader is compiled just when the layout allows the
    // copy. pictureUnavailable stays set once a framebuffer could not be made.
    if (length != ring || shown > ring || shown <= 0 || width <= 0 || height <= 0 || pictureUnavailable
        || !buildCopyProgram())
        return false;
    quads.ringSize = ring;
    quads.ringStart = exchange->getUploadedRingOffset();
    quads.split();
    if (quads.count() == 0)
        return false;

    if (!pictureFramebuffer || pictureWidth != width || pictureHeight != height)
    {
        releasePicture();
        const bool complete = makePictureTarget(gl, width, height, pictureTexture, pictureFramebuffer);
        if (!complete)
        {
            // Not to be tried every frame: this renderer draws directly.
            Logger::logf(Logger::Error, "spectrogram: no framebuffer for its picture; it is drawn directly");
            releasePicture();
            pictureUnavailable = true;
            return false;
        }
        pictureWidth = width;
        pictureHeight = height;
        pictureValid = false;
    }

    // Which columns are selected decides which colour-map row a pixel
    // takes. A row of the picture keeps its column while the view scrolls
    // (the visible start and the ring start move together), so the picture
    // stays right as long as the selection holds the same columns; the
    // columns that come into view are shaded new in any case.
    std::array<int32_t, 3> selectionKey{{0, 0, 0}};
    // The selection counts from the visible start, so adding that start gives absolute columns: 10
    // to 20 at start 500 gives 510 and 520, and so does 5 to 15 at start 505. Without a selection
    // both entries stay 0.
    if (selection[0] < selection[1])
        selectionKey = {{selection[0] + visibleColumns.start, selection[1] + visibleColumns.start, 0}};
    // Tells which columns the ring rows stand for. In a ring of 600, start 100 with ring start 4
    // gives 96, and so does 101 with 5 after scrolling; any other value has the picture shaded
    // whole. Adding ring before the second remainder brings a negative result into [0, ring), and
    // 64 bits keep the subtraction from overflowing.
    selectionKey[2] = int32_t(((int64_t(visibleColumns.start) - quads.ringStart) % ring + ring) % ring);
    const bool whole = !pictureValid || pictureRing != ring || selectionKey != pictureSelectionKey;

    // The caller's framebuffer need not be 0, for a Qt widget often draws into one of its own. So
    // the present bindings are saved and put back, along with viewport and scissor.
    GLint previousDraw = 0;
    GLint previousRead = 0;
    gl->glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previousDraw);
    gl->glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previousRead);
    const bool scissorWasOn = gl->glIsEnabled(GL_SCISSOR_TEST);
    GLint scissorBox[4] = {0, 0, 0, 0};
    gl->glGetIntegerv(GL_SCISSOR_BOX, scissorBox);

    // Shading: the quads as they lie on the ring, row r at pixel r.
    if (whole || !rowsToShade.empty())
    {
        std::array<float, 5 * SpectrogramQuadList::maxQuads> packed{};
        const float n = float(ring);
        for (int i = 0; i < quads.count(); ++i)
        {
            const SpectrogramQuadList::Quad& q = quads.quad(i);
            float* f = packed.data() + 5 * i;
            // Texture start and end, clip start and end, then the selected flag. Rows 150 to 300
            // of a ring of 600 give 0.25, 0.5, 0.5 and 0.0. These are places on the ring, so they
            // do not move when the view scrolls.
            f[0] = float(q.rowStart) / n;
            f[1] = float(q.rowEnd) / n;
            f[2] = 1.0f - 2.0f * float(q.rowStart) / n;
            f[3] = 1.0f - 2.0f * float(q.rowEnd) / n;
            f[4] = q.selected ? 1.0f : 0.0f;
        }
        gl->glBindFramebuffer(GL_FRAMEBUFFER, pictureFramebuffer);
        // The picture starts at 0, 0, while the screen's viewport may be offset.
        gl->glViewport(0, 0, width, height);
        vertexArray.bind();
        program.bind();
        colorMapTexture->bind(1);
        program.setUniformValue(colorMapSampler, 1);
        program.setUniformValue(dataSampler, 0);
        program.setUniformValueArray(quadsUniform, packed.data(), 5 * quads.count(), 1);
        QMatrix4x4 matrix;
        if (frequencyVertical)
            matrix.rotate(90.0f, 0.0f, 0.0f, 1.0f);
        program.setUniformValue(matrixUniform, matrix);
        gl->glDisable(GL_BLEND);
        if (whole)
        {
            // A scissor left on by the caller would keep parts of the picture from being shaded.
            gl->glDisable(GL_SCISSOR_TEST);
            gl->glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_SHORT, nullptr, quads.count());
            ++pictureFullShades;
            pictureShadedColumns += ring;
        }
        else
        {
            // Each run draws all the quads again, but the scissor limits the fragment work to the
            // rows that need it.
            gl->glEnable(GL_SCISSOR_TEST);
            for (const auto& rows : rowsToShade)
            {
                // A row either side as well: the texture is filtered, and a
                // neighbour's pixel may reach into the new row.
                const int from = std::max(0, rows.first - 1);
                // New rows 10 to 12 shade rows 9 to 13. The range stops at the ring's ends without
                // wrapping, because the data texture clamps at its edges and does not filter row 0
                // with the last row.
                const int to = std::min(ring, rows.first + rows.second + 1);
                if (from >= to)
                    continue;
                const auto span = timeSpan(from, to, frequencyVertical, height);
                if (frequencyVertical)
                    gl->glScissor(span.first, 0, span.second - span.first, height);
                else
                    gl->glScissor(0, span.first, width, span.second - span.first);
                gl->glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_SHORT, nullptr, quads.count());
                pictureShadedColumns += to - from;
            }
        }
        colorMapTexture->release(1);
        program.release();
        vertexArray.release();
    }

    // The copy: ring row S at the viewport's start, the rows after it
    // wrapping round to row 0, in one pass of one texture read per pixel.
    gl->glDisable(GL_SCISSOR_TEST);
    // The picture must no longer be the draw target when it is sampled, as reading a texture that
    // is being rendered to is undefined in GL.
    gl->glBindFramebuffer(GL_DRAW_FRAMEBUFFER, GLuint(previousDraw));
    gl->glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    {
        const int start = ((quads.ringStart % ring) + ring) % ring;
        copyVertexArray.bind();
        copyProgram.bind();
        gl->glActiveTexture(GL_TEXTURE2);
        gl->glBindTexture(GL_TEXTURE_2D, pictureTexture);
        copyProgram.setUniformValue(copyPictureUniform, 2);
        // Ring rows [S, N) at the viewport's start, [0, S) after them; in GL
        // coordinates along time (up the y axis when time runs down).
        const float n = float(ring);
        const float s0 = float(start) / n;
        QVector4D pieces[2];
        if (frequencyVertical)
        {
            // With a ring of 600 and start 150, s0 is 0.25: the first piece fills clip -1 to 0.5
            // from picture 0.25 to 1, the second clip 0.5 to 1 from picture 0 to 0.25.
            pieces[0] = QVector4D(-1.0f, 1.0f - 2.0f * s0, s0, 1.0f);
            pieces[1] = QVector4D(1.0f - 2.0f * s0, 1.0f, 0.0f, s0);
        }
        else
        {
            // Row r lies at picture y 1 - (r + 1)/N from the bottom; screen
            // row s likewise.
            pieces[0] = QVector4D(-1.0f + 2.0f * s0, 1.0f, 0.0f, 1.0f - s0);
            // With the same numbers and time running down, the first piece fills clip -0.5 to 1
            // from picture 0 to 0.75, and this one lies below it, -1 to -0.5 from 0.75 to 1.
            pieces[1] = QVector4D(-1.0f, -1.0f + 2.0f * s0, 1.0f - s0, 1.0f);
        }
        if (shown < ring)
        {
            // Only the first `shown` screen pixels along time hold columns:
            // the pieces end there (the direct drawing leaves the rest to the
            // background too).
            const float fraction = 2.0f * float(shown) / n;
            for (QVector4D& piece : pieces)
            {
                float clipA = piece.x(), clipB = piece.y(), picA = piece.z(), picB = piece.w();
                const float span = clipB - clipA;
                // A piece is empty when the ring start is 0. Skipping it also avoids a division by
                // zero below.
                if (span <= 0.0f)
                    continue;
                if (frequencyVertical)
                {
                    // Time along x from the left: keep clip x below the limit.
                    const float limit = -1.0f + fraction;
                    if (clipA >= limit)
                        clipB = clipA;
                    else if (clipB > limit)
                    {
                        // The picture's end moves in proportion. With 300 of 600 columns shown and
                        // s0 at 0.25 the limit is 0: the piece from -1 to 0.5 is cut at 0, and its
                        // picture end goes from 1 to 0.75.
                        picB = picA + (picB - picA) * (limit - clipA) / span;
                        clipB = limit;
                    }
                }
                else
                {
                    // Time down from the top: keep clip y above the limit.
                    const float limit = 1.0f - fraction;
                    if (clipB <= limit)
                        clipA = clipB;
                    else if (clipA < limit)
                    {
                        // Here the low end is cut: with the same numbers the piece from -0.5 to 1
                        // begins at 0, and its picture start moves from 0 to 0.25.
                        picA = picA + (picB - picA) * (limit - clipA) / span;
                        clipA = limit;
                    }
                }
                piece = QVector4D(clipA, clipB, picA, picB);
            }
        }
        copyProgram.setUniformValueArray(copyPiecesUniform, pieces, 2);
        copyProgram.setUniformValue(copyAlongXUniform, frequencyVertical);
        // The odd entries of mesh.points are the second coordinates. The largest of them is how
        // far the mesh reaches across time, and the copy ends there.
        float top = -1.0f;
        for (std::size_t i = 1; i < mesh.points.size(); i += 2)
            top = std::max(top, mesh.points[i]);
        copyProgram.setUniformValue(copyAcrossUniform, std::min(1.0f, top));
        gl->glDisable(GL_BLEND);
        // With start 0 the second piece is empty, and six vertices are enough.
        gl->glDrawArrays(GL_TRIANGLES, 0, start > 0 ? 12 : 6);
        gl->glBindTexture(GL_TEXTURE_2D, 0);
        gl->glActiveTexture(GL_TEXTURE0);
        copyProgram.release();
        copyVertexArray.release();
    }
    // Binding GL_FRAMEBUFFER for the shading also changed the read binding, so that one is
    // restored apart from the draw binding.
    gl->glBindFramebuffer(GL_READ_FRAMEBUFFER, GLuint(previousRead));
    gl->glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    gl->glScissor(scissorBox[0], scissorBox[1], scissorBox[2], scissorBox[3]);
    if (scissorWasOn)
        gl->glEnable(GL_SCISSOR_TEST);

    // Records what the picture now holds, for the next frame's choice between shading it whole and
    // shading new rows alone. drawFrame reads pictureUsedLastFrame to see whether the picture kept
    // up with the texture.
    pictureValid = true;
    pictureRing = ring;
    pictureSelectionKey = selectionKey;
    pictureUsedLastFrame = true;
    ++pictureFrames;
    rowsToShade.clear();
    return true;
}

void FreqViewGLPainter::drawSelectionLines()
{
    overlayLines.clear();
    LineSinkPen pen(&overlayLines, selectionLineColor);
    const int count = visibleColumns.length();
    const int length = frequencyVertical ? viewportWidth : viewportHeight;
    if (selection[0] < selection[1] && count > 0)
        for (int column : {selection[0], selection[1]})
        {
            // A column equal to count is the far edge of the view and still gets its line.
            if (column < 0 || column > count)
                continue;
            // Column 25 of 100 on 800 pixels gives pixel 200. The product is taken in double, so
            // it cannot overflow an int.
            const int pixel = static_cast<int>(std::lrint(double(column) * length / count));
            if (frequencyVertical)
                pen.addVerticalLine(pixel);
            else
                pen.addHorizontalLine(pixel);
        }
    if (parent)
        parent->addOverlayLines(pen, false, 0.0f, 0.0f);
    // Unchanged lines keep their upload: a frame without news sends nothing.
    const std::vector<LineSink::Vertex>& now = overlayLines.vertices();
    const bool same = now.size() == lastOverlay.size()
                      && std::equal(now.begin(), now.end(), lastOverlay.begin(), [](const auto& a, const auto& b) {
                             return a.x == b.x && a.y == b.y && std::equal(a.rgba, a.rgba + 4, b.rgba);
                         });
    // false keeps the vertices gathered above, which now still refers to and which are uploaded
    // below.
    overlayLines.begin(false);
    if (!same)
    {
        lastOverlay = now;
        overlayLines.uploadVertices();
        overlayLines.uploadIndices();
        countUpload(static_cast<int64_t>(now.size() * sizeof(LineSink::Vertex)
                                         + overlayLines.indices().size() * sizeof(GLBatchBuffers::Index)));
    }
    if (!now.empty() && overlayLines.indexCount() > 0)
    {
        if (QOpenGLFunctions_3_3_Core* gl = currentCoreFunctions())
            gl->glDisable(GL_BLEND);
        overlayLines.draw();
    }
    overlayLines.end();
}

// Turns the pitch history into runs of points in clip coordinates, each with at least two points.
// n is the ring size and sets the scale along time, while visibleCount limits how many columns are
// used. A history whose length is not n cannot be placed along time and gives no runs.
std::vector<std::vector<QPointF>> FreqViewGLPainter::pitchSegments(const std::vector<double>& pitch,
                                                                   const std::vector<float>& centSteps,
                                                                   int n, int visibleCount, bool vertical,
                                                                   const LinLogConverter& axis)
{
    std::vector<std::vector<QPointF>> segments;
    if (n <= 4 || static_cast<int>(pitch.size()) != n)
        return segments;
    const int end = std::min(n, visibleCount);
    const double H = std::max(1.0, axis.getPixelMax() - axis.getPixelMin());
    const auto point = [&](int j) {
        const double p = axisPixel(axis, pitch[static_cast<std::size_t>(j)]);
        // With n = 800 and H = 400, column 200 at pixel 100 gives (-0.5, -0.5). In the other
        // orientation it gives (-0.5, 0.5).
        if (vertical)
            return QPointF(j * (2.0 / n) - 1.0, 1.0 - (H - p) * (2.0 / H));
        return QPointF(p * (2.0 / H) - 1.0, 1.0 - j * (2.0 / n));
    };
    int first = -1;
    for (int i = 0; i < end - 1; ++i)
        if (static_cast<float>(pitch[static_cast<std::size_t>(i)]) >= 1.0f)
        {
            first = i;
            break;
        }
    if (first < 0)
        return segments;
    // pending is a column that may start a run but is not stored yet, so a lone voiced column
    // leaves no run of one point.
    int pending = first;
    std::vector<QPointF>* current = nullptr;
    for (int j = first + 1; j < end; ++j)
    {
        const double f = pitch[static_cast<std::size_t>(j)];
        const float measure = j < static_cast<int>(centSteps.size()) ? centSteps[static_cast<std::size_t>(j)] : 0.0f;
        const bool voiced = f > 1.0 && std::isfinite(f);
        const bool previousVoiced = pitch[static_cast<std::size_t>(j - 1)] > 1.0;
        // A step of 800 or more breaks the curve, and so does NaN. With small steps the pitches 0,
        // 220, 221, 0, 330, 331 give the runs 1-2 and 4-5 when frequency is vertical; otherwise
        // the unvoiced column is bridged and one run holds 1, 2, 4 and 5.
        const bool drawable = voiced && measure < 800.0f && (!vertical || previousVoiced);
        if (drawable)
        {
            if (pending >= 0)
            {
                segments.emplace_back();
                // The pointer is good until the next emplace_back, which may move the vectors; it
                // is set again right after that.
                current = &segments.back();
                current->push_back(point(pending));
                pending = -1;
            }
            if (current)
                current->push_back(point(j));
        }
        else if (voiced)
        {
            // With pending set, the next drawable column opens a new run, even where current still
            // points to the old one.
            pending = j;
            if (vertical)
                current = nullptr;
        }
        else if (vertical)
        {
            pending = -1;
            current = nullptr;
        }
    }
    return segments;
}

// Answers 0 for no pitch: outside the visible range, past the history's end, or where the value is
// not finite and positive. Entry 0 of the history is the first visible column, so column 520 with
// a start of 500 reads entry 20.
double FreqViewGLPainter::columnPitch(const PitchHistory& history, const FrameRange& visible, int32_t column)
{
    if (column < visible.start || column >= visible.end)
        return 0.0;
    const int64_t index = int64_t(column) - visible.start;
    if (index >= static_cast<int64_t>(history.pitch.size()))
        return 0.0;
    const double pitch = history.pitch[static_cast<std::size_t>(index)];
    return std::isfinite(pitch) && pitch > 0.0 ? pitch : 0.0;
}

void FreqViewGLPainter::dispatchPitchNote(const PitchHistory& history)
{
    // A spectrum view, when there is one, dispatches the pitch of its own
    // spectrum each time it draws; the spectrogram stands in for it only
    // when it is the sole analysis view, so that the keyboard and the staff
    // follow the voice in that layout too.
    if (!session)
        return;
    const Options::VarnikGraphOptions* options = session->getOptions();
    TimeRulerEventManager* manager = session->getTimeRulerEventManager();
    if (!options || !options->getAnalyzerDisplayType().trackPitchNoteDispatch || !manager
        || manager->isSpectrumViewRegistered())
        return;
    // While recording, the cursor runs ahead of the analysed input: the
    // note is that of the newest column. Otherwise (playing or standing)
    // it is the note under the playback cursor, as the spectrum shows it.
    int32_t column = -1;
    if (session->isLiveMode())
        column = newestColumn;
    else if (const TimeRulerModel* ruler = session->getTimeRulerModel())
    {
        const FreqViewModelInput* input = session->getFreqViewModelInput();
        const int frame = ruler->getDrawnCursor();
        const int framesPerColumn = input ? std::max(1, input->servedFramesPerColumn) : 1;
        // Frame 48000 at 256 frames per column falls into column 187. With a negative cursor
        // column stays -1, and columnPitch answers 0 for a column before the visible range.
        if (frame >= 0)
            column = frame / framesPerColumn;
    }
    manager->dispatchPitch(columnPitch(history, visibleColumns, column));
}

// Rebuilds the curve when new columns came or another method set pitchDirty; otherwise it draws
// the buffers already uploaded. If pitchSegments yields nothing, the rebuilt batch is empty and
// the old curve disappears.
void FreqViewGLPainter::drawPitchCurve(const PitchHistory& history, bool historyChanged)
{
    if (!pitchLine)
        return;
    const int n = exchange->getUploadedRingSize();
    if (historyChanged || pitchDirty)
    {
        pitchDirty = false;
        const auto segments = pitchSegments(history.pitch, history.centSteps, n, visibleColumns.length(),
                                            frequencyVertical, frameAxis);
        pitchLine->begin(true);
        // Keeps the low three bytes and clears the top one: 0xFF3366CC becomes 0x3366CC.
        pitchLine->setColor(pitchLineColor & 0xFFFFFF);
        pitchLine->setLineWidth(pitchLineWidth);
        pitchLine->setTransform(QMatrix4x4());
        for (const auto& segment : segments)
        {
            for (const QPointF& p : segment)
                pitchLine->addPoint(static_cast<float>(p.x()), static_cast<float>(p.y()));
            // Without the break the end of one run would be joined to the start of the next.
            pitchLine->addBreak();
        }
        const int vertices = pitchLine->uploadVertices();
        pitchLine->uploadIndices();
        countUpload(static_cast<int64_t>(vertices) * static_cast<int64_t>(sizeof(PolylineSink::Vertex))
                    + static_cast<int64_t>(pitchLine->indices().size() * sizeof(GLBatchBuffers::Index)));
    }
    else
    {
        pitchLine->begin(false);
    }
    if (pitchLine->indexCount() > 0)
    {
        if (QOpenGLFunctions_3_3_Core* gl = currentCoreFunctions())
        {
            gl->glEnable(GL_BLEND);
            gl->glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        }
        pitchLine->draw();
        if (QOpenGLFunctions_3_3_Core* gl = currentCoreFunctions())
            gl->glDisable(GL_BLEND);
    }
    pitchLine->end();
}

// Makes a strip along the frequency axis, each pixel in the colour of the frequency at its centre:
// pixel 0 of 400 over a span of 400 is taken 0.5 above the low end.
QImage FreqViewGLPainter::pitchColorImage(const LinLogConverter& axis, int length, const ColorLookupTable& table)
{
    QImage image(std::max(1, length), 1, QImage::Format_RGBA8888);
    const double low = axis.getPixelMin();
    const double span = axis.getPixelMax() - axis.getPixelMin();
    const int entries = static_cast<int>(table.entries.size());
    for (int i = 0; i < image.width(); ++i)
    {
        const double f = axis.pixelToValue(low + (i + 0.5) * span / image.width());
        // The inner max keeps the upper bound from falling below 0 for an empty table, which
        // std::clamp does not allow; the colour is then black.
        const int entry = std::clamp(pitchColorEntry(f), 0, std::max(0, entries - 1));
        const std::uint32_t c = entries > 0 ? table.entries[std::size_t(entry)] : 0u;
        // The table has red in its lowest byte, so the channels are taken apart for qRgba. Alpha
        // is always 255.
        image.setPixel(i, 0, qRgba(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF), 255));
    }
    return image;
}

void FreqViewGLPainter::createPitchColorTexture()
{
    // Set before the lookup, so that an unknown colour map is not searched for again every frame.
    // setViewportSize and a full refresh clear it, as the texture depends on the viewport's length
    // and on the frequency axis.
    pitchColourTextureMade = true;
    const Options::VarnikGraphOptions* options = session ? session->getOptions() : nullptr;
    ColorGradientModel* map =
        options ? colorMapSchemes.find(options->getAnalyzerDisplayType().pitchFrequencyColorMap) : nullptr;
    if (!pitchLine)
        return;
    if (!map)
    {
        // No such colour map: the curve keeps the plain PitchLine colour.
        if (pitchTextured)
        {
            pitchLine->setTextured(false);
            pitchTextured = false;
            pitchDirty = true;
        }
        return;
    }
    ColorLookupTable table(4096, 0);
    map->fillColorLookupTable(table, ColorTable::getColor(ColorTable::Background), 0.0f);
    const int length = frequencyVertical ? viewportHeight : viewportWidth;
    const QImage image = pitchColorImage(frameAxis, length, table);
    if (!pitchTextured)
    {
        pitchLine->setTextured(true);
        pitchTextured = true;
    }
    pitchLine->setTextureImage(image);
    countUpload(static_cast<int64_t>(image.sizeInBytes()));
    if (parent)
    {
        // The texture runs along the frequency axis from the viewport's own
        // start in device pixels.
        const QPoint origin = parent->viewportOrigin();
        const int start = frequencyVertical ? origin.y() : origin.x();
        pitchLine->setTextureScale1(float(-start * pitchLine->getTextureScale2()));
    }
    pitchDirty = true;
}

int FreqViewGLPainter::getPitchIndexCount() const
{
    return pitchLine ? pitchLine->indexCount() : 0;
}

// background.draw gets this painter as its drawing context and has its triangles drawn here. The
// blend factors weigh the new colour by the alpha still missing on the screen: over alpha 1
// nothing is added, over alpha 0 the background enters in full.
void FreqViewGLPainter::drawBackground(int count)
{
    QOpenGLFunctions_3_3_Core* gl = currentCoreFunctions();
    if (!gl || count <= 0)
        return;
    gl->glEnable(GL_BLEND);
    gl->glBlendFunc(GL_ONE_MINUS_DST_ALPHA, GL_ONE);
    gl->glDrawElements(GL_TRIANGLES, count, GLBatchBuffers::indexType, nullptr);
    gl->glDisable(GL_BLEND);
}

void FreqViewGLPainter::drawSliderImages(int count)
{
    // The slider image is transparent wherever no slider line or label was
    // painted: drawn without blending, those pixels would cover the
    // analysis under a slider's band with black. Opaque sliders are the
    // image at full opacity; the transparency option only lowers it.
    SlidersForeground::DrawingContext::setAlphaBlend(count != 0);
}

void FreqViewGLPainter::drawSliderHandles(int count)
{
    SlidersForeground::DrawingContext::setAlphaBlend(count != 0);
}

void FreqViewGLPainter::endSliderDraw()
{
    // Turns blending off again, so that it does not stay on after the sliders.
    SlidersForeground::DrawingContext::setAlphaBlend(false);
}
