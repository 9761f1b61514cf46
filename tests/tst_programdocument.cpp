/*
 * Unit tests for the in-memory program document: the starting values of Program, Phase, Dosage and
 * PhaseLibrary, phase captions, the maximum-temperature update, phase insertion, copied phase and
 * dosage lists, and whether discarding frees each owned object once. The global operator new and
 * delete are replaced so that an atomic counter tracks the live heap blocks. The last test
 * compares that counter before and after scopes that build and destroy documents. Phases made by
 * newPhase are handed to a Program or PhaseLibrary and never deleted by the tests themselves; the
 * counting test shows that deleting the owner brings the counter back to its starting value.
 */
#include "dosage.h"
#include "phase.h"
#include "phaselibrary.h"
#include "program.h"
#include "programliterals.h"

#include <QtTest>

#include <atomic>
#include <cstdlib>
#include <new>

// Objects alive through operator new, to see that discarding a document frees each of its
// phases and dosages exactly once.
static std::atomic<long> liveAllocations {0};

// Counts each successful allocation. A zero-byte request is raised to 1 because malloc(0) may
// return null, which this function would otherwise take as a failure and throw.
void *operator new(std::size_t size) {
    if (void *p = std::malloc(size ? size : 1)) {
        ++liveAllocations;
        return p;
    }
    // Throwing bad_alloc keeps the contract of the global operator new, and a failed allocation is
    // never counted.
    throw std::bad_alloc();
}

// A null pointer changes nothing, so the counter only drops for blocks that operator new counted.
void operator delete(void *p) noexcept {
    if (p) {
        --liveAllocations;
        std::free(p);
    }
}

// The sized form forwards to the unsized one, so both kinds of deallocation go through the same
// counting path.
void operator delete(void *p, std::size_t) noexcept {
    operator delete(p);
}

namespace {

// Heap-allocates a phase meant to be owned by a Program or library. A spinSpeed of 0 is the value
// the captions test expects to show as the "NO" word.
Phase *newPhase(int type, double temperature, int spinSpeed = 0) {
    auto *phase = new Phase;
    phase->setPhaseType(type);
    phase->setTemperature(temperature);
    phase->setSpeedSpin(spinSpeed);
    return phase;
}

// Untranslated words, with the trailing blanks that the catalogues drop.
QString caption(const Program &program, int index) {
    // The trailing blank on each phase word, plus the single separator blank, gives the double
    // blank expected in captions_data: "WASHING " + " " + "60" makes "WASHING  60".
    return program.phaseCaption(index, "COLD", "MINIMUM", "NORMAL", "MEDIUM", "HIGH", "NO",
                                "PRE WASHING ", "WASHING ", "RINSE ", "SPIN ", "SOAKING");
}

} // namespace

// QtTest runs each private slot as a test function, and a slot ending in _data supplies the rows
// for the slot of the same name.
class TestProgramDocument : public QObject
{
    Q_OBJECT

private slots:
    void startingValues();
    void captions_data();
    void captions();
    void translatedCaption();
    void maxTemperature_data();
    void maxTemperature();
    void insertPhase();
    void listsAreCopies();
    void addDosageKeepsDuplicates();
    void discardingFreesEachObjectOnce_data();
    void discardingFreesEachObjectOnce();
};

// For Program, the strings must be empty but not null. Phase only checks emptiness. PhaseLibrary
// expects a null directory, which the test keeps distinct from an empty one.
void TestProgramDocument::startingValues() {
    const Program program;
    // The price starts at 1.0, not at zero.
    QCOMPARE(program.price(), 1.0);
    QVERIFY(program.name().isEmpty() && !program.name().isNull());
    QVERIFY(program.comments().isEmpty() && !program.comments().isNull());
    QVERIFY(program.path().isEmpty() && !program.path().isNull());
    QCOMPARE(program.temperature(), 0);
    QCOMPARE(program.id(), 0);
    QCOMPARE(program.favorite(), 0);
    QCOMPARE(program.programType(), 0);
    QVERIFY(program.phases().isEmpty());

    const Phase phase;
    QCOMPARE(phase.phaseType(), 0);
    QCOMPARE(phase.time(), 0);
    QCOMPARE(phase.temperature(), 0.0);
    QCOMPARE(phase.level(), 0);
    QCOMPARE(phase.speedWashing(), 0);
    QCOMPARE(phase.speedSpin(), 0);
    QVERIFY(!phase.inputHotWater() && !phase.inputColdWater() && !phase.inputAuxiliar());
    QVERIFY(!phase.inputT1() && !phase.inputT2() && !phase.inputT3() && !phase.inputRegulation());
    QCOMPARE(phase.washingRateMove(), 0);
    QCOMPARE(phase.washingRateStop(), 0);
    QVERIFY(!phase.fillMovement() && !phase.thermalShutdown() && !phase.drainMovement());
    QCOMPARE(phase.waterOutput(), 0);
    QCOMPARE(phase.coolTemperature(), 0.0);
    QVERIFY(!phase.optimalDistribution() && !phase.stopProgram() && !phase.loosenClumps());
    QVERIFY(phase.dosages().isEmpty());
    QVERIFY(phase.phaseName().isEmpty() && phase.comments().isEmpty() && phase.path().isEmpty());

    const Dosage dosage;
    QCOMPARE(dosage.number(), 0);
    QCOMPARE(dosage.startDosage(), 0);
    QCOMPARE(dosage.timeDosage(), 0);
    QCOMPARE(dosage.delayDosage(), 0);

    const PhaseLibrary library;
    QVERIFY(library.directory().isNull());
    QVERIFY(library.phases().isEmpty());
}

void TestProgramDocument::captions_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("caption");
    // wash 60, rinse, spin 4, rinse, pre-wash 0.9, soak, type 0 at 30, spin 0, wash -5, spin 7
    QTest::newRow("washing") << 0 << "WASHING  60";
    // Rinses show their place among the rinses instead of a temperature: the rinse at 40 is "1"
    // and the later rinse at 0 is "2".
    QTest::newRow("first rinse") << 1 << "RINSE  1";
    QTest::newRow("spin high") << 2 << "SPIN  HIGH";
    QTest::newRow("second rinse") << 3 << "RINSE  2";
    // 0.9 has a whole part of 0, and that shows as the cold word instead of a number.
    QTest::newRow("cold truncated") << 4 << "PRE WASHING  COLD";
    // Soaking shows its word alone, with no trailing blank and no temperature, even at 35 degrees.
    QTest::newRow("soaking alone") << 5 << "SOAKING";
    // Type 0 is captioned like a washing, and 30.7 shows as 30.
    QTest::newRow("type 0 as washing") << 6 << "WASHING  30";
    QTest::newRow("spin speed 0") << 7 << "SPIN  NO";
    // -5.5 gives -5, so the fraction is dropped toward zero. A negative whole part is printed as a
    // number, not replaced by the cold word.
    QTest::newRow("negative temperature") << 8 << "WASHING  -5";
    // A spin speed of 7 is outside the known values and falls back to the word used for speed 0.
    QTest::newRow("spin speed outside") << 9 << "SPIN  NO";
    // An index outside the list gives an empty caption instead of failing.
    QTest::newRow("index past the end") << 10 << "";
    QTest::newRow("negative index") << -1 << "";
}

void TestProgramDocument::captions() {
    QFETCH(int, index);
    QFETCH(QString, caption);
    Program program;
    // The same ten phases are rebuilt for every row, and index picks one of them.
    program.addPhase(newPhase(PhaseType::Washing, 60.0));
    program.addPhase(newPhase(PhaseType::Rinse, 40.0));
    program.addPhase(newPhase(PhaseType::Spin, 0.0, SpinSpeed::Maximum));
    program.addPhase(newPhase(PhaseType::Rinse, 0.0));
    program.addPhase(newPhase(PhaseType::PreWashing, 0.9));
    program.addPhase(newPhase(PhaseType::Soaking, 35.0));
    program.addPhase(newPhase(PhaseType::NotExisting, 30.7));
    program.addPhase(newPhase(PhaseType::Spin, 0.0, SpinSpeed::None));
    program.addPhase(newPhase(PhaseType::Washing, -5.5));
    program.addPhase(newPhase(PhaseType::Spin, 0.0, 7));
    QCOMPARE(::caption(program, index), caption);
}

void TestProgramDocument::translatedCaption() {
    Program program;
    program.addPhase(newPhase(PhaseType::Washing, 60.0));
    program.addPhase(newPhase(PhaseType::Spin, 0.0, SpinSpeed::Normal));
    // Without trailing blanks on the words, the captions show that the separator itself is a
    // single blank.
    const auto english = [&](int index) {
        return program.phaseCaption(index, "COLD", "MINIMUM", "NORMAL", "MEDIUM", "HIGH", "NO",
                                    "PRE WASH", "WASH", "RINSE", "SPIN", "SOAK");
    };
    QCOMPARE(english(0), QStringLiteral("WASH 60"));
    QCOMPARE(english(1), QStringLiteral("SPIN NORMAL"));
}

void TestProgramDocument::maxTemperature_data() {
    QTest::addColumn<QList<double>>("temperatures");
    QTest::addColumn<int>("maximum");
    // An empty program gives 0, which replaces the 77 set beforehand.
    QTest::newRow("no phases") << QList<double>() << 0;
    QTest::newRow("truncated") << QList<double> {45.7, 30, 0} << 45;
    QTest::newRow("single 59.9") << QList<double> {59.9} << 59;
    QTest::newRow("all cold") << QList<double> {0, 0} << 0;
    // Negative temperatures never count, so the result stays at 0.
    QTest::newRow("negative never counts") << QList<double> {-10, -2} << 0;
    QTest::newRow("later higher") << QList<double> {40, 90.2, 60} << 90;
    // 1e300 does not fit an int and is clamped to the largest int.
    QTest::newRow("huge clamped") << QList<double> {1e300} << std::numeric_limits<int>::max();
}

void TestProgramDocument::maxTemperature() {
    QFETCH(QList<double>, temperatures);
    QFETCH(int, maximum);
    Program program;
    // The preset 77 is higher than several rows' maxima, so each row shows that the value is
    // recomputed from the phases rather than kept because it is larger.
    program.setTemperature(77);
    for (double temperature : temperatures)
        program.addPhase(newPhase(PhaseType::Washing, temperature));
    program.updateMaxTemperature();
    QCOMPARE(program.temperature(), maximum);
}

void TestProgramDocument::insertPhase() {
    Program program;
    Phase *a = newPhase(1, 0);
    Phase *b = newPhase(2, 0);
    Phase *c = newPhase(3, 0);
    Phase *d = newPhase(4, 0);
    Phase *e = newPhase(5, 0);
    program.insertPhase(0, a); // into an empty list
    program.insertPhase(1, b); // at the number of phases: appended
    program.insertPhase(0, c); // first
    program.insertPhase(1, d); // between
    program.insertPhase(99, e); // past the end: appended, not lost
    // Trace: [a], then [a, b], then [c, a, b], then [c, d, a, b], then [c, d, a, b, e].
    QCOMPARE(program.phases(), (QList<Phase *> {c, d, a, b, e}));
    Phase *f = newPhase(0, 0);
    // A negative index puts the phase first instead of dropping it, so the program still owns f.
    program.insertPhase(-3, f);
    QCOMPARE(program.phases().first(), f);
}

void TestProgramDocument::listsAreCopies() {
    Program program;
    program.addPhase(newPhase(PhaseType::Washing, 40));
    // phases() returns the list by value: the Phase pointers are shared, but the list is not.
    QList<Phase *> phases = program.phases();
    phases.first()->setTime(12); // the element is the program's own
    Phase *extra = newPhase(PhaseType::Rinse, 0);
    phases.append(extra); // the list is a copy
    QCOMPARE(program.phases().size(), 1);
    QCOMPARE(program.phases().first()->time(), 12);
    // setPhases takes the copied list back, so the program now holds extra as well.
    program.setPhases(phases);
    QCOMPARE(program.phases().size(), 2);

    Phase *phase = program.phases().first();
    phase->addDosage(3, 0, DosageStart::TargetLevel, 10);
    QList<Dosage *> dosages = phase->dosages();
    dosages.first()->setTimeDosage(20);
    // Clearing the copy only empties the local list; the phase keeps its dosage and the changed
    // time.
    dosages.clear();
    QCOMPARE(phase->dosages().size(), 1);
    QCOMPARE(phase->dosages().first()->timeDosage(), 20);
}

void TestProgramDocument::addDosageKeepsDuplicates() {
    Phase phase;
    // Two dosages share number 4, and both are kept in call order.
    phase.addDosage(4, 5, DosageStart::SecurityLevel, 30);
    phase.addDosage(4, 1, DosageStart::TargetTemperature, 9);
    phase.addDosage(2, 0, DosageStart::TargetLevel, 7);
    const QList<Dosage *> dosages = phase.dosages();
    QCOMPARE(dosages.size(), 3);
    // number, delay, start, time in that argument order; appended in call order
    QCOMPARE(dosages[0]->number(), 4);
    QCOMPARE(dosages[0]->delayDosage(), 5);
    QCOMPARE(dosages[0]->startDosage(), int(DosageStart::SecurityLevel));
    QCOMPARE(dosages[0]->timeDosage(), 30);
    QCOMPARE(dosages[1]->number(), 4);
    QCOMPARE(dosages[1]->timeDosage(), 9);
    QCOMPARE(dosages[2]->number(), 2);
}

void TestProgramDocument::discardingFreesEachObjectOnce_data() {
    QTest::addColumn<bool>("emptyFirst");
    QTest::newRow("deleteAll, then delete") << true;
    QTest::newRow("delete alone") << false;
}

void TestProgramDocument::discardingFreesEachObjectOnce() {
    QFETCH(bool, emptyFirst);
    // Read after QFETCH, so only the allocations made inside the scopes below are compared.
    const long before = liveAllocations;
    {
        // One program, 3 phases and 4 dosages per phase make 16 counted objects, plus whatever
        // their lists allocate. All of them must be freed by the end of the scope.
        auto *program = new Program;
        for (int i = 0; i < 3; ++i) {
            Phase *phase = newPhase(PhaseType::Washing, 40);
            for (int number = 1; number <= 4; ++number)
                phase->addDosage(number, 0, DosageStart::TargetLevel, 5);
            program->addPhase(phase);
        }
        // With emptyFirst, deleteAllPhases runs before delete. If the destructor freed those
        // phases again, the counter would end below its starting value.
        if (emptyFirst) {
            program->deleteAllPhases();
            QVERIFY(program->phases().isEmpty());
        }
        delete program;
    }
    QCOMPARE(liveAllocations.load(), before);

    {
        auto *phase = new Phase;
        phase->addDosage(1, 0, DosageStart::TargetLevel, 5);
        phase->addDosage(2, 0, DosageStart::TargetLevel, 5);
        if (emptyFirst) {
            phase->deleteAllDosages();
            QVERIFY(phase->dosages().isEmpty());
        }
        delete phase;
    }
    QCOMPARE(liveAllocations.load(), before);

    {
        auto *library = new PhaseLibrary;
        Phase *phase = newPhase(PhaseType::Rinse, 0);
        phase->addDosage(1, 0, DosageStart::TargetLevel, 5);
        // The library takes the two phases and the first phase's dosage, and must free all three
        // when it is deleted.
        library->setPhases({phase, newPhase(PhaseType::Spin, 0)});
        delete library;
    }
    QCOMPARE(liveAllocations.load(), before);

    // A list that names one phase twice still frees it once, on reload and on deletion.
    {
        PhaseLibrary library;
        Phase *twice = newPhase(PhaseType::Washing, 0);
        twice->addDosage(2, 0, DosageStart::SecurityLevel, 30);
        // twice is listed at both ends. Freeing it once per list entry would decrement the counter
        // twice for one block.
        library.setPhases({twice, newPhase(PhaseType::Spin, 0), twice});
        // A reload with a null file manager still discards the held phases and leaves the list
        // empty.
        library.reload(nullptr);
        QVERIFY(library.phases().isEmpty());
        Phase *again = newPhase(PhaseType::Rinse, 0);
        // The library's destructor at the end of the scope must free again only once.
        library.setPhases({again, again});
    }
    QCOMPARE(liveAllocations.load(), before);
}

// Builds a main without a GUI application. The moc include supplies the meta-object code for the
// class declared in this .cpp.
QTEST_GUILESS_MAIN(TestProgramDocument)
#include "tst_programdocument.moc"
