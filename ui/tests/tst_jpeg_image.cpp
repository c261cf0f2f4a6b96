// SPDX-License-Identifier: GPL-3.0-or-later
#include "errors/AppError.h"
#include "tests/support/Colours.h"
#include "ui/JpegImage.h"
#include "ui/MarkPictures.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPoint>
#include <QTest>

#include <cstddef>
#include <random>
#include <vector>

using namespace mokupita;

namespace {

QByteArray bytes(std::span<const unsigned char> data)
{
    return QByteArray(reinterpret_cast<const char*>(data.data()), static_cast<qsizetype>(data.size()));
}

// Decodes from a heap block of exactly the data's size, so that a read past
// the end leaves the block (and is caught by a memory checker).
RgbPicture decodeExactly(const QByteArray& data)
{
    const std::vector<unsigned char> exact(data.begin(), data.end());
    return decodeJpeg(exact.empty() ? nullptr : exact.data(), exact.size());
}

QColor colourAt(const RgbPicture& picture, int x, int y)
{
    const unsigned char* p = &picture.rgb[(std::size_t(y) * picture.width + x) * 3];
    return QColor(p[0], p[1], p[2]);
}

QByteArray describe(QColor c)
{
    return c.name().toLatin1();
}

// Offset of the first marker `code` (0xFF code) in the headers, or -1.
qsizetype findMarker(const QByteArray& jpeg, unsigned char code)
{
    qsizetype at = 2;  // after the start-of-image marker
    while (at + 4 <= jpeg.size() && static_cast<unsigned char>(jpeg[at]) == 0xFF) {
        const auto marker = static_cast<unsigned char>(jpeg[at + 1]);
        if (marker == code)
            return at;
        if (marker == 0xDA)  // entropy-coded data follows; no more headers
            return -1;
        const int length = (static_cast<unsigned char>(jpeg[at + 2]) << 8) | static_cast<unsigned char>(jpeg[at + 3]);
        at += 2 + length;
    }
    return -1;
}

// The right-answer picture with its frame header's height and width replaced.
QByteArray withFrameSize(int height, int width)
{
    QByteArray jpeg = bytes(rightMarkJpeg());
    const qsizetype sof = findMarker(jpeg, 0xC0);
    jpeg[sof + 5] = char(height >> 8);
    jpeg[sof + 6] = char(height & 0xFF);
    jpeg[sof + 7] = char(width >> 8);
    jpeg[sof + 8] = char(width & 0xFF);
    return jpeg;
}

}  // namespace

class TestJpegImage : public QObject {
    Q_OBJECT
private slots:
    void picturesAreBaselineOfTheirSize_data()
    {
        QTest::addColumn<QByteArray>("jpeg");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("right answer") << bytes(rightMarkJpeg()) << 144 << 134;
        QTest::newRow("wrong answer") << bytes(wrongMarkJpeg()) << 129 << 122;
    }

    void picturesAreBaselineOfTheirSize()
    {
        QFETCH(QByteArray, jpeg);
        QFETCH(int, width);
        QFETCH(int, height);
        QVERIFY2(findMarker(jpeg, 0xC0) > 0, "no baseline frame header");
        QCOMPARE(findMarker(jpeg, 0xC2), -1);  // not progressive

        const RgbPicture picture = decodeExactly(jpeg);
        QCOMPARE(picture.width, width);
        QCOMPARE(picture.height, height);
        QCOMPARE(picture.rgb.size(), std::size_t(width) * height * 3);
    }

    void rightAnswerPictureIsARedRingOnWhite_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<bool>("red");
        // The ring runs round the centre (72, 67), roughly 35 to 61 pixels out.
        QTest::newRow("ring, top") << QPoint(72, 19) << true;
        QTest::newRow("ring, bottom") << QPoint(72, 115) << true;
        QTest::newRow("ring, left") << QPoint(24, 67) << true;
        QTest::newRow("ring, right") << QPoint(120, 67) << true;
        QTest::newRow("ring, lower right") << QPoint(106, 101) << true;
        QTest::newRow("centre") << QPoint(72, 67) << false;
        QTest::newRow("top left corner") << QPoint(0, 0) << false;
        QTest::newRow("top right corner") << QPoint(143, 0) << false;
        QTest::newRow("bottom left corner") << QPoint(0, 133) << false;
        QTest::newRow("bottom right corner") << QPoint(143, 133) << false;
    }

    void rightAnswerPictureIsARedRingOnWhite()
    {
        QFETCH(QPoint, at);
        QFETCH(bool, red);
        const QColor colour = colourAt(decodeExactly(bytes(rightMarkJpeg())), at.x(), at.y());
        if (red)
            QVERIFY2(isRed(colour), describe(colour));
        else
            QVERIFY2(isWhite(colour), describe(colour));
    }

    void wrongAnswerPictureIsABlueCrossOnAPaleGround_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<bool>("blue");
        // The bars cross at (64, 61) and run along the diagonals.
        QTest::newRow("crossing") << QPoint(64, 61) << true;
        QTest::newRow("bar towards the top left") << QPoint(34, 31) << true;
        QTest::newRow("bar towards the bottom right") << QPoint(94, 91) << true;
        QTest::newRow("bar towards the top right") << QPoint(94, 31) << true;
        QTest::newRow("bar towards the bottom left") << QPoint(34, 91) << true;
        QTest::newRow("between the top arms") << QPoint(64, 20) << false;
        QTest::newRow("between the left arms") << QPoint(20, 61) << false;
        QTest::newRow("top left corner") << QPoint(0, 0) << false;
        QTest::newRow("bottom right corner") << QPoint(128, 121) << false;
    }

    void wrongAnswerPictureIsABlueCrossOnAPaleGround()
    {
        QFETCH(QPoint, at);
        QFETCH(bool, blue);
        const QColor colour = colourAt(decodeExactly(bytes(wrongMarkJpeg())), at.x(), at.y());
        if (blue)
            QVERIFY2(isBlue(colour), describe(colour));
        else
            QVERIFY2(isPale(colour), describe(colour));
    }

    void imageHoldsTheDecodedPixels()
    {
        const RgbPicture picture = decodeJpeg(rightMarkJpeg().data(), rightMarkJpeg().size());
        const QImage image = decodeJpegImage(rightMarkJpeg());
        QCOMPARE(image.size(), QSize(144, 134));
        QCOMPARE(image.format(), QImage::Format_RGB888);
        // Rows of 144 * 3 bytes are padded in a QImage; a wrong stride shears
        // the lower rows sideways.
        for (const QPoint at : {QPoint(0, 0), QPoint(72, 19), QPoint(24, 67), QPoint(143, 133), QPoint(106, 101)})
            QCOMPARE(image.pixelColor(at), colourAt(picture, at.x(), at.y()));
    }

    void brokenDataIsRefused_data()
    {
        QTest::addColumn<QByteArray>("data");
        const QByteArray jpeg = bytes(rightMarkJpeg());
        const qsizetype scan = findMarker(jpeg, 0xDA);
        QVERIFY(scan > 0);
        std::mt19937 random(20240601);
        QByteArray noise(2048, '\0');
        for (char& byte : noise)
            byte = static_cast<char>(random() & 0xFF);
        QByteArray lyingSegment = jpeg;
        lyingSegment[4] = char(0xFF);  // the first segment after the start
        lyingSegment[5] = char(0xF0);  // claims almost 64 KiB

        QTest::newRow("empty") << QByteArray();
        QTest::newRow("random bytes") << noise;
        QTest::newRow("random bytes after a start-of-image marker") << jpeg.left(2) + noise;
        QTest::newRow("start-of-image marker only") << jpeg.left(2);
        QTest::newRow("cut inside the headers") << jpeg.left(100);
        QTest::newRow("cut at the start of the scan") << jpeg.left(scan + 14);
        QTest::newRow("cut a quarter into the scan") << jpeg.left(scan + (jpeg.size() - scan) / 4);
        QTest::newRow("cut halfway") << jpeg.left(jpeg.size() / 2);
        QTest::newRow("cut before the end marker") << jpeg.left(jpeg.size() - 2);
        QTest::newRow("cut inside the end marker") << jpeg.left(jpeg.size() - 1);
        QTest::newRow("header claims more rows than there are") << withFrameSize(2 * 134, 144);
        QTest::newRow("header claims wider rows than there are") << withFrameSize(134, 3 * 144);
        QTest::newRow("header claims no rows") << withFrameSize(0, 144);
        QTest::newRow("header claims 65500 x 65500 pixels") << withFrameSize(65500, 65500);
        QTest::newRow("segment length runs past the end") << lyingSegment;
    }

    void brokenDataIsRefused()
    {
        QFETCH(QByteArray, data);
        try {
            const RgbPicture picture = decodeExactly(data);
            QFAIL(qPrintable(QStringLiteral("decoded as %1 x %2").arg(picture.width).arg(picture.height)));
        } catch (const AppError& error) {
            const QString message = QString::fromUtf8(error.what());
            QVERIFY2(message.startsWith(QStringLiteral("画像データを読み込めません: ")), qPrintable(message));
            QVERIFY2(message.size() > 30, qPrintable(message));  // says what libjpeg found
        }
    }

    void imageOfBrokenDataIsRefused()
    {
        const QByteArray cut = bytes(wrongMarkJpeg()).left(1000);
        const auto bytes =
            std::span(reinterpret_cast<const unsigned char*>(cut.constData()), std::size_t(cut.size()));
        QVERIFY_THROWS_EXCEPTION(AppError, decodeJpegImage(bytes));
    }

    // Damage anywhere gives either a picture or the decoder's error; a crash
    // or a read outside the data would end the test run.
    void damagedBytesNeverCrash()
    {
        const QByteArray jpeg = bytes(wrongMarkJpeg());
        std::mt19937 random(7);
        int refused = 0;
        for (int round = 0; round < 300; ++round) {
            QByteArray damaged = jpeg;
            const int hits = 1 + int(random() % 8);
            for (int i = 0; i < hits; ++i)
                damaged[qsizetype(random() % std::size_t(damaged.size()))] = char(random() & 0xFF);
            try {
                const RgbPicture picture = decodeExactly(damaged);
                QVERIFY(picture.width > 0 && picture.height > 0);
                QCOMPARE(picture.rgb.size(), std::size_t(picture.width) * picture.height * 3);
            } catch (const AppError&) {
                ++refused;
            }
        }
        QVERIFY(refused > 0);
    }
};

QTEST_GUILESS_MAIN(TestJpegImage)
#include "tst_jpeg_image.moc"
