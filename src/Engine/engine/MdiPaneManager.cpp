/*
 * Keeps session ids in two tab groups and turns the stored area into a rectangle for each pane,
 * which placeSessions passes on to the sessions found in the registry. setArea drives the layout;
 * code that changes the arrangement either calls applyLayout at once or empties the stored area so
 * that the next setArea does the work. removeClosedSessions, setLayoutMode and rebuild end in
 * normalise, which falls back to one pane when the other is empty, and then in
 * rebuildDisplayOrder, which looks the session pointers up again.
 */
#include "engine/MdiPaneManager.h"

#include "engine/FileSession.h"
#include "engine/FileSessionManagerBase.h"
#include "engine/MainView.h"
#include "settings/WindowLayout.h"

#include <QGuiApplication>
#include <QPalette>

#include <algorithm>

namespace
{
const QRect nullRect{QPoint(0, 0), QPoint(-1, -1)};

bool sameCorners(const QRect& a, const QRect& b)
{
    return a.left() == b.left() && a.top() == b.top() && a.right() == b.right() && a.bottom() == b.bottom();
}
} // namespace

int MdiPaneManager::Pane::indexOf(int id) const
{
    const auto found = std::find(ids.begin(), ids.end(), id);
    return found == ids.end() ? -1 : int(found - ids.begin());
}

void MdiPaneManager::Pane::addAndActivate(int id)
{
    int index = indexOf(id);
    if (index < 0)
    {
        ids.push_back(id);
        index = int(ids.size()) - 1;
    }
    activeTab = index;
}

int MdiPaneManager::Pane::activeId() const
{
    // An empty pane keeps activeTab at 0, so the upper bound is what yields -1 there.
    return activeTab >= 0 && activeTab < int(ids.size()) ? ids[std::size_t(activeTab)] : -1;
}

MdiPaneManager::MdiPaneManager(FileSessionManagerBase* owner) : owner(owner)
{
    // Taken once: a palette change later does not recolour the splitter.
    const QPalette palette = qobject_cast<QGuiApplication*>(QCoreApplication::instance())
                                 ? QGuiApplication::palette()
                                 : QPalette(QColor(0xEF, 0xEF, 0xEF));
    const QRgb dark = palette.color(QPalette::Dark).rgb();
    const QRgb window = palette.color(QPalette::Window).rgb();
    // Same order as getSplitterRects: edge, band, edge.
    splitterColors = {dark, window, dark};
}

MdiPaneManager::~MdiPaneManager() = default;

FileSessionHandle* MdiPaneManager::findHandle(int id) const
{
    return owner ? owner->findById(id) : nullptr;
}

bool MdiPaneManager::setArea(const QRect& newArea)
{
    if (sameCorners(newArea, area))
        return false;
    area = newArea;
    applyLayout();
    return true;
}

void MdiPaneManager::invalidateLayout()
{
    // No real rectangle has these corners, so the comparison in setArea fails and the layout runs.
    // The pane rectangles keep their old values until then.
    area = nullRect;
}

void MdiPaneManager::applyLayout()
{
    switch (mode)
    {
    case 1: layoutStacked(); break;
    case 2: layoutSideBySide(); break;
    default: layoutSinglePane(); break;
    }
}

void MdiPaneManager::placeSessions(const Pane& pane, bool flag, int kind)
{
    for (std::size_t i = 0; i < pane.ids.size(); ++i)
    {
        // Sessions on hidden tabs get the rectangle too, with the active flag false.
        if (FileSessionHandle* session = findHandle(pane.ids[i]))
            session->setPanePlacement(pane.rect, int(i) == pane.activeTab, flag, kind);
    }
}

void MdiPaneManager::layoutSinglePane()
{
    for (Pane& pane : panes)
    {
        pane.rect = area;
        placeSessions(pane, true, 0);
    }
}

int MdiPaneManager::sharedStripSize(bool sideBySide) const
{
    const bool shared = sideBySide ? shareScaleSideBySide : shareScaleStacked;
    if (!shared || !owner || owner->getCount() < 1)
        return 0;
    // The session created first answers for all of them, whichever panes are showing. Without a
    // view, or with one that does not implement SharedStripSource, the cast gives null and the
    // strip counts as 0.
    FileSession* oldest = owner->getAtCreationIndex(0);
    MainView* view = oldest ? oldest->getMainView() : nullptr;
    const auto* source = dynamic_cast<const SharedStripSource*>(view);
    return source ? source->sharedStripExtent(sideBySide) : 0;
}

// Walks from pane 1 at the top down to pane 0. With a shared scale the strip's height goes to the
// bottom pane alone: for a height of 500, a splitter of 10 and a strip of 30, total is 490 and h
// is 230, so pane 1 covers rows 0 to 229 and pane 0 rows 240 to 499. Without sharing, e is 0 and
// both panes get h.
void MdiPaneManager::layoutStacked()
{
    const int n = paneCount;
    const int s = splitterWidth;
    const int e = sharedStripSize(false);
    const int total = area.bottom() + 1 - area.top() - (n - 1) * s;
    const int h = (total - e) / n;
    const int right = area.right() - area.left();
    int offset = 0;
    for (int index = n - 1; index >= 0; --index)
    {
        Pane& pane = panes[std::size_t(index)];
        const bool top = index == n - 1;
        int height = h + e;
        bool flag = true;
        if (top && shareScaleStacked)
        {
            height = h;
            flag = false;
        }
        pane.rect = QRect(QPoint(0, offset), QPoint(right, offset + height - 1));
        placeSessions(pane, flag, top ? 1 : 2);
        offset += height + s;
    }
    // Pane 1 is the upper one, so the splitter starts right below it. With b = 229 and s = 10 the
    // edges are rows 230 and 239 and the band is rows 231 to 238.
    const int b = panes[1].rect.bottom();
    splitterEdge1 = QRect(QPoint(0, b + 1), QPoint(right, b + 1));
    splitterBand = QRect(QPoint(0, b + 2), QPoint(right, b + s - 1));
    splitterEdge2 = QRect(QPoint(0, b + s), QPoint(right, b + s));
}

// Here pane 0, on the left, carries the shared strip. For a width of 1000, a splitter of 10 and a
// strip of 50, remaining is 990 and w is 470: pane 0 gets 520 and pane 1 the other 470, starting
// at 530.
void MdiPaneManager::layoutSideBySide()
{
    const int n = paneCount;
    const int s = splitterWidth;
    const int e = sharedStripSize(true);
    int remaining = area.right() + 1 - area.left() - (n - 1) * s;
    const int w = (remaining - e) / n;
    const int bottom = area.bottom() - area.top();
    int offset = 0;
    for (int index = 0; index < n; ++index)
    {
        Pane& pane = panes[std::size_t(index)];
        // The last pane takes what is left, so the odd pixel lost in the division for w ends up in
        // it instead of leaving a gap at the right.
        int width = index == n - 1 ? remaining : w;
        bool flag = false;
        if (index == 0 || !shareScaleSideBySide)
        {
            if (index != n - 1)
                width += e;
            flag = true;
        }
        remaining -= width;
        pane.rect = QRect(QPoint(offset, 0), QPoint(offset + width - 1, bottom));
        placeSessions(pane, flag, 0);
        offset += width + s;
    }
    const int r = panes[0].rect.right();
    splitterEdge1 = QRect(QPoint(r + 1, 0), QPoint(r + 1, bottom));
    splitterBand = QRect(QPoint(r + 2, 0), QPoint(r + s - 1, bottom));
    splitterEdge2 = QRect(QPoint(r + s, 0), QPoint(r + s, bottom));
}

int MdiPaneManager::tabAtPoint(const QPoint& point) const
{
    // A single pane answers for every point, even one outside the area. In the tiled modes a point
    // on the splitter belongs to no pane and gives -1.
    if (mode == 0)
        return panes[std::size_t(activePane)].activeId();
    for (const Pane& pane : panes)
    {
        if (!pane.ids.empty() && pane.rect.contains(point))
            return pane.activeId();
    }
    return -1;
}

bool MdiPaneManager::activateSession(int id)
{
    for (int p = 0; p < paneCount; ++p)
    {
        Pane& pane = panes[std::size_t(p)];
        const int index = pane.indexOf(id);
        if (index < 0)
            continue;
        // Already shown and active, so the sessions need no new placement.
        if (p == activePane && index == pane.activeTab)
            return true;
        activePane = p;
        pane.activeTab = index;
        applyLayout();
        return true;
    }
    return false;
}

void MdiPaneManager::addSessionToActivePane(int id)
{
    panes[std::size_t(activePane)].addAndActivate(id);
    invalidateLayout();
}

void MdiPaneManager::removeClosedSessions()
{
    for (Pane& pane : panes)
    {
        // A closed session is recognised by the registry no longer finding its id, so it must have
        // left the registry before this runs.
        pane.ids.erase(std::remove_if(pane.ids.begin(), pane.ids.end(),
                                      [this](int id) { return findHandle(id) == nullptr; }),
                       pane.ids.end());
        // The inner min gives -1 for an emptied pane, which max lifts back to 0. With the last of
        // three tabs active and closed, 2 becomes 1.
        pane.activeTab = std::max(0, std::min(pane.activeTab, int(pane.ids.size()) - 1));
    }
    normalise();
    rebuildDisplayOrder();
}

void MdiPaneManager::collectAllInFirstPane()
{
    mode = 0;
    for (Pane& pane : panes)
    {
        pane.ids.clear();
        pane.activeTab = 0;
    }
    const int count = owner ? owner->getCount() : 0;
    for (int i = 0; i < count; ++i)
    {
        // Each call moves the active tab on, so the session created last is active until the
        // registry's active session, if there is one, is chosen below.
        if (FileSession* session = owner->getAtCreationIndex(i))
            panes[0].addAndActivate(session->getId());
    }
    activePane = 0;
    if (owner && owner->hasActiveSession() && owner->getActiveSession())
        activateSession(owner->getActiveSession()->getId());
}

void MdiPaneManager::setSharedScaleSide(const Options::WindowLayout& settings, bool notSpectrumOnly)
{
    const bool vertical =
        notSpectrumOnly ? settings.spectrogramFrequencyVertical : settings.spectrumFrequencyVertical;
    // Panes share the scale along the side where their frequency axes line up: a vertical axis is
    // common to panes side by side, a horizontal one to stacked panes. After this call exactly one
    // of the two flags is set.
    shareScaleSideBySide = vertical;
    shareScaleStacked = !vertical;
}

void MdiPaneManager::saveToWindowLayout(Options::WindowLayout& settings) const
{
    settings.tilingMode = mode;
    // The ids themselves are not saved, just how many the first pane holds; restoring cuts the
    // list of open sessions at that count.
    settings.splitPaneIndex = int(panes[0].ids.size());
    settings.firstPaneActiveIndex = panes[0].activeTab;
    settings.secondPaneActiveIndex = panes[1].activeTab;
    settings.activePaneIndex = activePane;
}

void MdiPaneManager::restoreFromWindowLayout(const Options::WindowLayout& settings, bool notSpectrumOnly)
{
    // Puts the sessions in creation order into pane 0 and sets mode 0, which is also the result
    // when the stored values are rejected below.
    collectAllInFirstPane();
    invalidateLayout();
    setSharedScaleSide(settings, notSpectrumOnly);
    const int stored = int(panes[0].ids.size());
    const int split = settings.splitPaneIndex;
    const int storedMode = settings.tilingMode;
    // A split at 0 would leave the first pane empty beside a full one: it
    // cannot come from a saved arrangement, so it counts as out of range.
    if (storedMode >= 1 && storedMode <= 2 && split >= 1 && split < stored)
    {
        // Copy the tail before the resize drops it. With five sessions and a split of 3, pane 0
        // keeps the first three and pane 1 gets the last two.
        panes[1].ids.assign(panes[0].ids.begin() + split, panes[0].ids.end());
        panes[0].ids.resize(std::size_t(split));
        const auto checked = [](int value, const Pane& pane) {
            return value >= 0 && value < int(pane.ids.size()) ? value : 0;
        };
        panes[0].activeTab = checked(settings.firstPaneActiveIndex, panes[0]);
        panes[1].activeTab = checked(settings.secondPaneActiveIndex, panes[1]);
        mode = storedMode;
        activePane = settings.activePaneIndex == 0 || settings.activePaneIndex == 1 ? settings.activePaneIndex : 0;
    }
    rebuildDisplayOrder();
}

bool MdiPaneManager::setActiveTab(int pane, int tab)
{
    if (pane < 0 || pane >= paneCount)
        return false;
    Pane& target = panes[std::size_t(pane)];
    if (pane == activePane && tab == target.activeTab)
        return false;
    activePane = pane;
    target.activeTab = tab >= 0 && tab < int(target.ids.size()) ? tab : 0;
    applyLayout();
    return true;
}

bool MdiPaneManager::setLayoutMode(int newMode)
{
    if (newMode == mode || newMode < 0 || newMode > 2)
        return false;
    invalidateLayout();
    if (mode == 0)
    {
        // Leaving the single pane moves its active session into pane 1, which is on top in mode 1
        // and on the right in mode 2. From ids 5, 6, 7 with 6 active, pane 0 keeps 5 and 7 with 5
        // active, and pane 1 holds 6.
        Pane& first = panes[0];
        const int id = first.activeId();
        if (id >= 0)
        {
            const int wasActive = first.activeTab;
            first.ids.erase(first.ids.begin() + wasActive);
            first.activeTab = wasActive > 0 ? std::max(0, std::min(wasActive - 1, int(first.ids.size()) - 1)) : 0;
            panes[1].addAndActivate(id);
            activePane = 1;
        }
    }
    else if (newMode == 0)
    {
        // Read the active id before the panes are merged, because its index changes when it moves
        // over from pane 1.
        const int remembered = panes[std::size_t(activePane)].activeId();
        for (int id : panes[1].ids)
        {
            if (panes[0].indexOf(id) < 0)
                panes[0].ids.push_back(id);
        }
        panes[1].ids.clear();
        panes[1].activeTab = 0;
        activePane = 0;
        panes[0].activeTab = std::max(0, panes[0].indexOf(remembered));
    }
    mode = newMode;
    // Must follow the assignment of mode, which it may take back: with one open session the move
    // above empties pane 0, so the mode returns to 0 and the session to pane 0. The answer is
    // still true.
    normalise();
    rebuildDisplayOrder();
    return true;
}

void MdiPaneManager::rebuild()
{
    if (!tabUI)
        return;
    invalidateLayout();
    for (int p = 0; p < paneCount; ++p)
    {
        Pane& pane = panes[std::size_t(p)];
        pane.activeTab = 0;
        pane.ids.clear();
        const int count = tabUI->tabCount(p);
        for (int tab = 0; tab < count; ++tab)
        {
            // Negative ids stand for tabs without a session and are left out.
            const int id = tabUI->tabSessionId(p, tab);
            if (id >= 0)
                pane.addAndActivate(id);
        }
    }
    normalise();
    rebuildDisplayOrder();
}

// Same arithmetic as layoutSideBySide, for a width the caller supplies; the outputs stay untouched
// when it answers false.
bool MdiPaneManager::splitWidth(int totalWidth, int& firstWidth, int& secondX, int& secondWidth) const
{
    if (mode != 2)
        return false;
    const int remaining = totalWidth - (paneCount - 1) * splitterWidth;
    const int e = sharedStripSize(true);
    const int w = (remaining - e) / paneCount;
    firstWidth = w + e;
    secondX = firstWidth + splitterWidth;
    secondWidth = remaining - firstWidth;
    return true;
}

// Keeps the rule that tiling needs two filled panes. Otherwise the mode becomes 0 and what is left
// goes to pane 0, the swap carrying the active tab along with the ids.
void MdiPaneManager::normalise()
{
    int used = 0;
    for (const Pane& pane : panes)
        used += pane.ids.empty() ? 0 : 1;
    if (used >= 2)
        return;
    mode = 0;
    activePane = 0;
    if (panes[0].ids.empty() && !panes[1].ids.empty())
        std::swap(panes[0], panes[1]);
}

void MdiPaneManager::rebuildDisplayOrder()
{
    displayOrder.clear();
    // Lists sessions in the order they appear on screen, so stacked panes start with pane 1.
    const bool topFirst = mode == 1;
    for (int step = 0; step < paneCount; ++step)
    {
        const Pane& pane = panes[std::size_t(topFirst ? paneCount - 1 - step : step)];
        for (int id : pane.ids)
        {
            if (FileSession* session = owner ? owner->findById(id) : nullptr)
                displayOrder.push_back(session);
        }
    }
}
