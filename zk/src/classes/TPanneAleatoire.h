#pragma once
// Random fault injector for the reader: now and then replaces a record's length by a
// random value, to test how the program copes with damaged files. Its draws come from
// the program's one generator (TAleatoire), seeded once; tests fix its seed.
#include <QtGlobal>

namespace zk {

class TPanneAleatoire
{
public:
    // aFrequencePanne: percent 0 to 100; aValeurMin < aValeurMax (assertions).
    TPanneAleatoire(quint8 aFrequencePanne, qint32 aValeurMin, qint32 aValeurMax);

    // True in aFrequencePanne percent of the calls.
    bool enPanne();
    // A value drawn uniformly in aValeurMin - 1 to aValeurMax, both included.
    qint32 valeurAleatoire();

    quint8 frequencePanne() const { return FFrequencePanne; }
    qint32 valeurMin() const { return FValeurMin; }
    qint32 valeurMax() const { return FValeurMax; }

private:
    quint8 FFrequencePanne;
    qint32 FValeurMin;
    qint32 FValeurMax;
};

} // namespace zk
