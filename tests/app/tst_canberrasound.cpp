#include "app/canberrasound.h"

#include <QTest>

// Tests run without a sound server: playing must neither fail nor block.
class tst_CanberraSound : public QObject
{
    Q_OBJECT

private slots:
    void playsWithoutASoundSystem();
};

void tst_CanberraSound::playsWithoutASoundSystem()
{
    // A driver that does not exist stands for a desktop without sound.
    qputenv("CANBERRA_DRIVER", "no-such-driver");
    CanberraSound sound;
    sound.play();
    sound.play();
}

QTEST_GUILESS_MAIN(tst_CanberraSound)
#include "tst_canberrasound.moc"
