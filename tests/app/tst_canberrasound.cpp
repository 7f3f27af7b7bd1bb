// SPDX-License-Identifier: MIT
#include "app/canberrasound.h"

#include <QTest>

// Tests run without a sound server: playing must neither fail nor block.
class TestCanberraSound final : public QObject
{
    Q_OBJECT

private slots:
    void playsWithoutASoundSystem();
};

void TestCanberraSound::playsWithoutASoundSystem()
{
    // A driver that does not exist stands for a desktop without sound.
    qputenv("CANBERRA_DRIVER", "no-such-driver");
    CanberraSound sound;
    sound.play();
    sound.play();
}

QTEST_GUILESS_MAIN(TestCanberraSound)
#include "tst_canberrasound.moc"
