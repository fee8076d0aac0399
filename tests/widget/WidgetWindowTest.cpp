#include "fixtures/ProgramFixture.h"
#include "widget/cwTovin.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

using namespace testsupport;

namespace {

class WidgetWindow : public ProgramFixture {
protected:
    void SetUp() override
    {
        writeSettings("firstTimeRun=false\nmaximiseFormX= 300\nmaximiseFormY= 200\n");
        start();
    }

    // Hovers at `from`, presses, drags by `by` and releases there.
    void drag(QPoint from, QPoint by, Qt::MouseButton button = Qt::LeftButton)
    {
        mouseMove(from);
        mousePress(from, button);
        // After the window moved, the same screen point lies `by` further from its corner.
        const QPoint to = from + by;
        mouseMove(to, button);
        const QPoint afterMove = to - (QPoint(qRound(form().Left()), qRound(form().Top())) - QPoint(300, 200));
        mouseRelease(afterMove, button);
    }
};

TEST_F(WidgetWindow, DraggingWithAnyButtonMovesTheWindowAndReleaseStoresItsPlace)
{
    for (Qt::MouseButton button : { Qt::LeftButton, Qt::MiddleButton }) {
        SCOPED_TRACE(int(button));
        form().Move(300, 200);
        drag(QPoint(60, 70), QPoint(112, -30), button);
        EXPECT_EQ(form().Left(), 412);
        EXPECT_EQ(form().Top(), 170);
        EXPECT_EQ(fileKey("maximiseFormX"), "412");
        // Positions of 0 and above are stored with one leading blank.
        EXPECT_TRUE(settingsBytes().contains("maximiseFormX= 412\n"));
        EXPECT_TRUE(settingsBytes().contains("maximiseFormY= 170\n"));
    }
}

TEST_F(WidgetWindow, ThePlaceIsStoredWholeOrNotAtAll)
{
    // Comments up to one byte below the file's size limit: the new left alone would still
    // fit, the new top after it would not.
    QFile file(settingsFile());
    ASSERT_TRUE(file.open(QIODevice::Append));
    const qint64 room = 1024 * 1024 - file.size() - 1;
    file.write(QByteArray(room - 1, ';') + '\n');
    file.close();
    const QByteArray before = settingsBytes();

    drag(QPoint(60, 70), QPoint(1100, 1000));
    EXPECT_EQ(form().Left(), 1400);
    EXPECT_EQ(settingsBytes(), before); // neither key, not the left without the top
}

TEST_F(WidgetWindow, NegativePositionIsStoredWithoutABlank)
{
    drag(QPoint(60, 70), QPoint(-305, -20));
    EXPECT_EQ(form().Left(), -5);
    EXPECT_TRUE(settingsBytes().contains("maximiseFormX=-5\n"));
    EXPECT_EQ(settings().maximiseFormX, "-5");
}

TEST_F(WidgetWindow, TheAnchorIsTheLastPointSeenWithoutAButton)
{
    mouseMove(QPoint(40, 50));
    mouseMove(QPoint(45, 52), Qt::LeftButton); // moves of a held button do not re-anchor
    EXPECT_EQ(host().mouseAnchor(), QPointF(40, 50));
    EXPECT_EQ(form().Left(), 305);
    EXPECT_EQ(form().Top(), 202);
}

TEST_F(WidgetWindow, LockedWidgetNeitherMovesNorStoresButStillDoubleClicks)
{
    face().setLocked(true);
    settings().dblClickCommand = QStringLiteral("gedit");
    drag(QPoint(60, 70), QPoint(50, 50));
    EXPECT_EQ(form().Left(), 300);
    EXPECT_EQ(fileKey("maximiseFormX"), "300");
    doubleClick(QPoint(60, 70));
    EXPECT_EQ(shell.ran, QList<QStringList> { { "gedit" } });
}

TEST_F(WidgetWindow, IgnoreMouseStopsDraggingButReleaseStillStoresThePlace)
{
    settings().ignoreMouse = QStringLiteral("1");
    form().Move(320, 210);
    drag(QPoint(60, 70), QPoint(50, 50));
    EXPECT_EQ(form().Left(), 320);
    EXPECT_EQ(fileKey("maximiseFormX"), "320");
    EXPECT_EQ(fileKey("maximiseFormY"), "210");
}

TEST_F(WidgetWindow, OpenPreferencesWindowStopsStoringThePlaceButNotDragging)
{
    installPrefsWindow().visible = true;
    drag(QPoint(60, 70), QPoint(50, 50));
    EXPECT_EQ(form().Left(), 350);
    EXPECT_EQ(fileKey("maximiseFormX"), "300");
}

TEST_F(WidgetWindow, DoubleClickRunsTheCommandOrOpensTheFileAfterAModifier)
{
    // A program whose path holds blanks, as a user's own tools folder may.
    QTemporaryDir tools;
    const QString program = tools.filePath(QStringLiteral("my tools/run.sh"));
    QDir().mkpath(tools.filePath(QStringLiteral("my tools")));
    QFile script(program);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\n");
    script.close();
    script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
    const QByteArray programBytes = program.toUtf8();

    qputenv("USERPROFILE", "/home/amber smith");
    qputenv("SYSTEMROOT", "/sys/root");
    struct Case {
        QByteArray command;
        const char* openFile;
        Qt::Key keyBefore;
        QList<QStringList> ran;
        QStringList opened;
    };
    const Case cases[] = {
        // The marker is replaced inside its word: a home folder with blanks stays one word.
        { "gedit %userprofile%/notes.txt", "", Qt::Key_unknown, { { "gedit", "/home/amber smith/notes.txt" } }, {} },
        { "ls %systemroot% %userprofile%", "", Qt::Key_unknown, { { "ls", "/sys/root", "/home/amber smith" } }, {} },
        { "ls %USERPROFILE%", "", Qt::Key_unknown, { { "ls", "%USERPROFILE%" } }, {} }, // other cases stay
        { "  gedit", "", Qt::Key_unknown, { { "gedit" } }, {} },
        // The whole command names a program: run as one, blanks and all.
        { programBytes, "", Qt::Key_unknown, { { program } }, {} },
        { "  " + programBytes, "", Qt::Key_unknown, { { program } }, {} },
        // Quoted, with an argument: split as a shell splits it.
        { "\"" + programBytes + "\" --now", "", Qt::Key_unknown, { { program, "--now" } }, {} },
        { "   ", "", Qt::Key_unknown, {}, {} },
        { "", "", Qt::Key_unknown, {}, {} },
        { "gedit", "/home/amber/a.txt", Qt::Key_Shift, {}, { "/home/amber/a.txt" } },
        { "gedit", "/home/amber/a.txt", Qt::Key_Control, {}, { "/home/amber/a.txt" } },
        { "gedit", "/home/amber/a.txt", Qt::Key_A, { { "gedit" } }, {} }, // a plain key disarms it
        // The file of a Shift + double-click does not depend on a command being set.
        { "", "/home/amber/a.txt", Qt::Key_Shift, {}, { "/home/amber/a.txt" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command.constData());
        shell.ran.clear();
        shell.opened.clear();
        ctx().g.gblShiftPressed = false;
        settings().dblClickCommand = QString::fromUtf8(c.command);
        settings().openFile = QString::fromLatin1(c.openFile);
        if (c.keyBefore != Qt::Key_unknown)
            keyPress(c.keyBefore);
        doubleClick(QPoint(60, 70));
        EXPECT_EQ(shell.ran, c.ran);
        EXPECT_EQ(shell.opened, c.opened);
        EXPECT_FALSE(ctx().g.gblShiftPressed);
    }
    EXPECT_EQ(shell.lastWorkingFolder, dataFolder);
}

TEST_F(WidgetWindow, ShiftDoubleClickOpensTheFileOnceThenTheCommandRunsAgain)
{
    settings().dblClickCommand = QStringLiteral("gedit");
    settings().openFile = QStringLiteral("/tmp/plan.txt");
    keyPress(Qt::Key_Shift);
    doubleClick(QPoint(60, 70));
    doubleClick(QPoint(60, 70));
    EXPECT_EQ(shell.opened, QStringList { "/tmp/plan.txt" });
    EXPECT_EQ(shell.ran, QList<QStringList> { { "gedit" } });
}

} // namespace

namespace {

// The native window is only as large as the face at its zoom, resized about its left and top;
// the form's own size, which the placement rules read, stays 1200 x 1200.
class WidgetWindowExtent : public ProgramFixture { };

TEST_F(WidgetWindowExtent, FollowsTheStoredSize)
{
    struct Case {
        const char* gaugeSize;
        QSize extent;
    };
    const Case cases[] = {
        { "25", QSize(147, 150) }, // 585 x 597 design pixels at a quarter
        { "40", QSize(234, 239) },
        { "120", QSize(702, 717) }, // the upper limit
        { "500", QSize(702, 717) }, // kept at it
        { "5", QSize(30, 30) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gaugeSize);
        writeSettings(
            QByteArray("firstTimeRun=false\nmaximiseFormX= 300\nmaximiseFormY= 200\ngaugeSize=") + c.gaugeSize + "\n");
        start();
        EXPECT_EQ(form().extent(), c.extent);
        EXPECT_EQ(form().window()->size(), c.extent);
        EXPECT_EQ(form().Width(), 1200);
        EXPECT_EQ(form().Height(), 1200);
        EXPECT_EQ(QPointF(form().Left(), form().Top()), QPointF(300, 200));
        // Everything drawn lies within the window.
        const QRect drawn = form().inputRegion().boundingRect();
        EXPECT_FALSE(drawn.isEmpty());
        EXPECT_TRUE(QRect(QPoint(0, 0), c.extent).contains(drawn))
            << drawn.x() << "," << drawn.y() << " " << drawn.width() << "x" << drawn.height();
        program.reset();
        processEvents();
    }
}

TEST_F(WidgetWindow, ZoomAndHidingResizeTheWindowAboutItsCorner)
{
    const QSize before = form().extent();
    face().setZoom(0.6);
    EXPECT_EQ(form().extent(), QSize(351, 359));
    EXPECT_EQ(QPointF(form().Left(), form().Top()), QPointF(300, 200));
    face().setHidden(true);
    EXPECT_EQ(form().extent(), QSize(1, 1));
    face().setHidden(false);
    EXPECT_EQ(form().extent(), QSize(351, 359));
    EXPECT_NE(before, form().extent());
}

} // namespace
