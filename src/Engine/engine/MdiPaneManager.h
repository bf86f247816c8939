#pragma once
// Which file-session view is shown where in the one OpenGL host window.
//
// Two panes, each a tab group (ordered session ids, one active tab). Mode 0:
// one pane fills the area; mode 1: the panes are stacked (pane 1 on top);
// mode 2: side by side (pane 0 on the left); a splitter band of
// splitterWidth pixels lies between them. Every layout hands each session of
// a pane its rectangle, whether it is the pane's active tab, whether the pane
// carries the strip shared by tiled panes, and its stack position
// (FileSessionHandle::setPanePlacement). The arrangement is saved to and
// restored from the window layout ("tilingMode", "splitPaneIndex",
// "activePaneIndex", "firstPaneActiveIndex", "secondPaneActiveIndex").
//
// One instance for the run, owned by the engine, over its session registry
// (not owned, must outlive the model). The host window calls setArea every
// frame (cheap when nothing changed) and reads the panes to draw them; the
// main window adds new session views; the engine calls removeClosedSessions
// after a session left the registry. Rectangles have inclusive right and
// bottom edges. Ids the registry does not know are skipped and dropped at the
// next removeClosedSessions. GUI thread only; no locks.
#include <QRect>
#include <QRgb>

#include <array>
#include <vector>

class FileSession;
class FileSessionHandle;
class FileSessionManagerBase;

namespace Options
{
class WindowLayout;
}

class MdiPaneManager
{
public:
    static constexpr int paneCount = 2;

    // The tab-bar widget that mirrors the panes, as the model reads the tab
    // order back from it (rebuild).
    class TabUI
    {
    public:
        virtual int tabCount(int pane) const = 0;
        virtual int tabSessionId(int pane, int tab) const = 0;

    protected:
        ~TabUI() = default;
    };

    // Implemented by the analysis window of a session (found on the main view
    // of the oldest open session): the extra width (sideBySide) or height
    // that the one tiled pane carrying the shared strip gets; 0 when none.
    class SharedStripSource
    {
    public:
        virtual int sharedStripExtent(bool sideBySide) const = 0;

    protected:
        ~SharedStripSource() = default;
    };

    struct Pane
    {
        QRect rect{QPoint(0, 0), QPoint(-1, -1)};
        int activeTab = 0;
        std::vector<int> ids;

        int indexOf(int id) const;
        // Find, else append; the id's index becomes the active tab.
        void addAndActivate(int id);
        // The id at the active tab, -1 when the pane is empty.
        int activeId() const;
    };

    explicit MdiPaneManager(FileSessionManagerBase* owner);
    ~MdiPaneManager();
    MdiPaneManager(const MdiPaneManager&) = delete;
    MdiPaneManager& operator=(const MdiPaneManager&) = delete;

    // False, doing nothing, when equal to the stored area; else stores it,
    // lays out and answers true.
    bool setArea(const QRect& area);
    void applyLayout();
    // The next setArea with a real rectangle lays out again.
    void invalidateLayout();
    // The session id shown at a point of the area, -1 when none.
    int tabAtPoint(const QPoint& point) const;
    // False for an id in no pane.
    bool activateSession(int id);
    void addSessionToActivePane(int id);
    void removeClosedSessions();
    void collectAllInFirstPane();
    // notSpectrumOnly: the analyzer display mode is other than spectrum only.
    void setSharedScaleSide(const Options::WindowLayout& settings, bool notSpectrumOnly);
    void saveToWindowLayout(Options::WindowLayout& settings) const;
    void restoreFromWindowLayout(const Options::WindowLayout& settings, bool notSpectrumOnly);

    // Offered to a tab-bar widget.
    void setTabUI(TabUI* ui) { tabUI = ui; }
    bool setActiveTab(int pane, int tab);
    bool setLayoutMode(int newMode);
    void rebuild();
    bool splitWidth(int totalWidth, int& firstWidth, int& secondX, int& secondWidth) const;

    // Read by the host window and the engine.
    int getMode() const { return mode; }
    int getActivePane() const { return activePane; }
    const QRect& getArea() const { return area; }
    const std::array<Pane, paneCount>& getPanes() const { return panes; }
    const std::vector<FileSession*>& getDisplayOrder() const { return displayOrder; }
    // The three splitter rectangles (edge, band, edge) and their colours.
    std::array<QRect, 3> getSplitterRects() const { return {splitterEdge1, splitterBand, splitterEdge2}; }
    const std::array<QRgb, 3>& getSplitterColors() const { return splitterColors; }
    int getSplitterWidth() const { return splitterWidth; }
    bool sharesScaleSideBySide() const { return shareScaleSideBySide; }
    bool sharesScaleStacked() const { return shareScaleStacked; }
    FileSessionManagerBase* getRegistry() const { return owner; }

private:
    void layoutSinglePane();
    void layoutStacked();
    void layoutSideBySide();
    void placeSessions(const Pane& pane, bool flag, int kind);
    int sharedStripSize(bool sideBySide) const;
    void normalise();
    void rebuildDisplayOrder();
    FileSessionHandle* findHandle(int id) const;

    FileSessionManagerBase* owner;
    TabUI* tabUI = nullptr;
    int activePane = 0;
    int mode = 0;
    QRect area{QPoint(0, 0), QPoint(-1, -1)};
    QRect splitterEdge1{QPoint(0, 0), QPoint(-1, -1)};
    QRect splitterBand{QPoint(0, 0), QPoint(-1, -1)};
    QRect splitterEdge2{QPoint(0, 0), QPoint(-1, -1)};
    std::array<QRgb, 3> splitterColors{};
    int splitterWidth = 10;
    bool shareScaleSideBySide = true;
    bool shareScaleStacked = true;
    std::array<Pane, paneCount> panes;
    std::vector<FileSession*> displayOrder;
};
