/*
 * Holds one block of machine statistics as plain int counters behind getter and setter pairs.
 * HistoricalCounterField pairs each counter's element name with member pointers to its accessors.
 * Code that reads or writes the statistics can therefore loop over HistoricalCounterFields,
 * calling get or set through those pointers, instead of naming each accessor. The class keeps no
 * rule between counters: each value is stored and returned exactly as given.
 */
#pragma once

#include <array>

// One block of a machine's statistics: working times, maximum values, how often each error
// occurred and how often each output was switched on. Every counter starts at 0.
class HistoricalCounters
{
public:
    // Setters store the value as given, with no range check or clamping, so negative values are
    // accepted too.
    int workingTimeTotal() const { return m_workingTimeTotal; }
    void setWorkingTimeTotal(int value) { m_workingTimeTotal = value; }
    // The washing and spinning times are kept apart from the total, and nothing here keeps their
    // sum equal to workingTimeTotal.
    int workingTimeWashing() const { return m_workingTimeWashing; }
    void setWorkingTimeWashing(int value) { m_workingTimeWashing = value; }
    int workingTimeSpinning() const { return m_workingTimeSpinning; }
    void setWorkingTimeSpinning(int value) { m_workingTimeSpinning = value; }
    // The maximum values are set like any other field; nothing here compares a new value with the
    // stored one.
    int maxTemperatureValue() const { return m_maxTemperatureValue; }
    void setMaxTemperatureValue(int value) { m_maxTemperatureValue = value; }
    int maxLevelValue() const { return m_maxLevelValue; }
    void setMaxLevelValue(int value) { m_maxLevelValue = value; }
    int maxSpeedValue() const { return m_maxSpeedValue; }
    void setMaxSpeedValue(int value) { m_maxSpeedValue = value; }
    // The thirty numbered e counters run from 1 to 30, with no e0; each has the same plain
    // accessors.
    int e1() const { return m_e1; }
    void setE1(int value) { m_e1 = value; }
    int e2() const { return m_e2; }
    void setE2(int value) { m_e2 = value; }
    int e3() const { return m_e3; }
    void setE3(int value) { m_e3 = value; }
    int e4() const { return m_e4; }
    void setE4(int value) { m_e4 = value; }
    int e5() const { return m_e5; }
    void setE5(int value) { m_e5 = value; }
    int e6() const { return m_e6; }
    void setE6(int value) { m_e6 = value; }
    int e7() const { return m_e7; }
    void setE7(int value) { m_e7 = value; }
    int e8() const { return m_e8; }
    void setE8(int value) { m_e8 = value; }
    int e9() const { return m_e9; }
    void setE9(int value) { m_e9 = value; }
    int e10() const { return m_e10; }
    void setE10(int value) { m_e10 = value; }
    int e11() const { return m_e11; }
    void setE11(int value) { m_e11 = value; }
    int e12() const { return m_e12; }
    void setE12(int value) { m_e12 = value; }
    int e13() const { return m_e13; }
    void setE13(int value) { m_e13 = value; }
    int e14() const { return m_e14; }
    void setE14(int value) { m_e14 = value; }
    int e15() const { return m_e15; }
    void setE15(int value) { m_e15 = value; }
    int e16() const { return m_e16; }
    void setE16(int value) { m_e16 = value; }
    int e17() const { return m_e17; }
    void setE17(int value) { m_e17 = value; }
    int e18() const { return m_e18; }
    void setE18(int value) { m_e18 = value; }
    int e19() const { return m_e19; }
    void setE19(int value) { m_e19 = value; }
    int e20() const { return m_e20; }
    void setE20(int value) { m_e20 = value; }
    int e21() const { return m_e21; }
    void setE21(int value) { m_e21 = value; }
    int e22() const { return m_e22; }
    void setE22(int value) { m_e22 = value; }
    int e23() const { return m_e23; }
    void setE23(int value) { m_e23 = value; }
    int e24() const { return m_e24; }
    void setE24(int value) { m_e24 = value; }
    int e25() const { return m_e25; }
    void setE25(int value) { m_e25 = value; }
    int e26() const { return m_e26; }
    void setE26(int value) { m_e26 = value; }
    int e27() const { return m_e27; }
    void setE27(int value) { m_e27 = value; }
    int e28() const { return m_e28; }
    void setE28(int value) { m_e28 = value; }
    int e29() const { return m_e29; }
    void setE29(int value) { m_e29 = value; }
    int e30() const { return m_e30; }
    void setE30(int value) { m_e30 = value; }
    int outputHotWater() const { return m_outputHotWater; }
    void setOutputHotWater(int value) { m_outputHotWater = value; }
    int outputColdWater() const { return m_outputColdWater; }
    void setOutputColdWater(int value) { m_outputColdWater = value; }
    int outputAuxWater() const { return m_outputAuxWater; }
    void setOutputAuxWater(int value) { m_outputAuxWater = value; }
    int outputDrain1() const { return m_outputDrain1; }
    void setOutputDrain1(int value) { m_outputDrain1 = value; }
    int outputDrain2() const { return m_outputDrain2; }
    void setOutputDrain2(int value) { m_outputDrain2 = value; }
    int outputWarming() const { return m_outputWarming; }
    void setOutputWarming(int value) { m_outputWarming = value; }
    int outputVariatorMove() const { return m_outputVariatorMove; }
    void setOutputVariatorMove(int value) { m_outputVariatorMove = value; }
    int outputVariatorDirection() const { return m_outputVariatorDirection; }
    void setOutputVariatorDirection(int value) { m_outputVariatorDirection = value; }
    // Each door has a lock counter and an unlock counter, and the two are kept independently.
    int outputLockDoor1() const { return m_outputLockDoor1; }
    void setOutputLockDoor1(int value) { m_outputLockDoor1 = value; }
    int outputUnlockDoor1() const { return m_outputUnlockDoor1; }
    void setOutputUnlockDoor1(int value) { m_outputUnlockDoor1 = value; }
    int outputLockDoor2() const { return m_outputLockDoor2; }
    void setOutputLockDoor2(int value) { m_outputLockDoor2 = value; }
    int outputUnlockDoor2() const { return m_outputUnlockDoor2; }
    void setOutputUnlockDoor2(int value) { m_outputUnlockDoor2 = value; }
    int outputActiveMachine() const { return m_outputActiveMachine; }
    void setOutputActiveMachine(int value) { m_outputActiveMachine = value; }
    int outputCoin() const { return m_outputCoin; }
    void setOutputCoin(int value) { m_outputCoin = value; }
    int outputDose1() const { return m_outputDose1; }
    void setOutputDose1(int value) { m_outputDose1 = value; }
    // Dose2 has two more counters, for hot and cold water, between it and Dose3, so a loop over
    // the numbered doses alone would miss them.
    int outputDose2() const { return m_outputDose2; }
    void setOutputDose2(int value) { m_outputDose2 = value; }
    int outputDose2HotWater() const { return m_outputDose2HotWater; }
    void setOutputDose2HotWater(int value) { m_outputDose2HotWater = value; }
    int outputDose2ColdWater() const { return m_outputDose2ColdWater; }
    void setOutputDose2ColdWater(int value) { m_outputDose2ColdWater = value; }
    int outputDose3() const { return m_outputDose3; }
    void setOutputDose3(int value) { m_outputDose3 = value; }
    int outputDose4() const { return m_outputDose4; }
    void setOutputDose4(int value) { m_outputDose4 = value; }
    int outputDose5() const { return m_outputDose5; }
    void setOutputDose5(int value) { m_outputDose5 = value; }
    int outputDose6() const { return m_outputDose6; }
    void setOutputDose6(int value) { m_outputDose6 = value; }
    int outputDose7() const { return m_outputDose7; }
    void setOutputDose7(int value) { m_outputDose7 = value; }
    int outputDose8() const { return m_outputDose8; }
    void setOutputDose8(int value) { m_outputDose8 = value; }
    int outputDose9() const { return m_outputDose9; }
    void setOutputDose9(int value) { m_outputDose9 = value; }
    int outputDose10() const { return m_outputDose10; }
    void setOutputDose10(int value) { m_outputDose10 = value; }
    int outputDose11() const { return m_outputDose11; }
    void setOutputDose11(int value) { m_outputDose11 = value; }
    int outputDose12() const { return m_outputDose12; }
    void setOutputDose12(int value) { m_outputDose12 = value; }
    int outputDose13() const { return m_outputDose13; }
    void setOutputDose13(int value) { m_outputDose13 = value; }
    int outputDose14() const { return m_outputDose14; }
    void setOutputDose14(int value) { m_outputDose14 = value; }
    // Each of T1, T2 and T3 has its own fill counter and drain counter.
    int outputT1Fill() const { return m_outputT1Fill; }
    void setOutputT1Fill(int value) { m_outputT1Fill = value; }
    int outputT1Drain() const { return m_outputT1Drain; }
    void setOutputT1Drain(int value) { m_outputT1Drain = value; }
    int outputT2Fill() const { return m_outputT2Fill; }
    void setOutputT2Fill(int value) { m_outputT2Fill = value; }
    int outputT2Drain() const { return m_outputT2Drain; }
    void setOutputT2Drain(int value) { m_outputT2Drain = value; }
    int outputT3Fill() const { return m_outputT3Fill; }
    void setOutputT3Fill(int value) { m_outputT3Fill = value; }
    int outputT3Drain() const { return m_outputT3Drain; }
    void setOutputT3Drain(int value) { m_outputT3Drain = value; }
    int outputInflateFront() const { return m_outputInflateFront; }
    void setOutputInflateFront(int value) { m_outputInflateFront = value; }
    int outputInflateBack() const { return m_outputInflateBack; }
    void setOutputInflateBack(int value) { m_outputInflateBack = value; }

private:
    // Each member has an in-class initialiser, so the implicit constructors and copying need no
    // user code, and copying a block copies all 74 values.
    int m_workingTimeTotal = 0;
    int m_workingTimeWashing = 0;
    int m_workingTimeSpinning = 0;
    int m_maxTemperatureValue = 0;
    int m_maxLevelValue = 0;
    int m_maxSpeedValue = 0;
    int m_e1 = 0;
    int m_e2 = 0;
    int m_e3 = 0;
    int m_e4 = 0;
    int m_e5 = 0;
    int m_e6 = 0;
    int m_e7 = 0;
    int m_e8 = 0;
    int m_e9 = 0;
    int m_e10 = 0;
    int m_e11 = 0;
    int m_e12 = 0;
    int m_e13 = 0;
    int m_e14 = 0;
    int m_e15 = 0;
    int m_e16 = 0;
    int m_e17 = 0;
    int m_e18 = 0;
    int m_e19 = 0;
    int m_e20 = 0;
    int m_e21 = 0;
    int m_e22 = 0;
    int m_e23 = 0;
    int m_e24 = 0;
    int m_e25 = 0;
    int m_e26 = 0;
    int m_e27 = 0;
    int m_e28 = 0;
    int m_e29 = 0;
    int m_e30 = 0;
    int m_outputHotWater = 0;
    int m_outputColdWater = 0;
    int m_outputAuxWater = 0;
    int m_outputDrain1 = 0;
    int m_outputDrain2 = 0;
    int m_outputWarming = 0;
    int m_outputVariatorMove = 0;
    int m_outputVariatorDirection = 0;
    int m_outputLockDoor1 = 0;
    int m_outputUnlockDoor1 = 0;
    int m_outputLockDoor2 = 0;
    int m_outputUnlockDoor2 = 0;
    int m_outputActiveMachine = 0;
    int m_outputCoin = 0;
    int m_outputDose1 = 0;
    int m_outputDose2 = 0;
    int m_outputDose2HotWater = 0;
    int m_outputDose2ColdWater = 0;
    int m_outputDose3 = 0;
    int m_outputDose4 = 0;
    int m_outputDose5 = 0;
    int m_outputDose6 = 0;
    int m_outputDose7 = 0;
    int m_outputDose8 = 0;
    int m_outputDose9 = 0;
    int m_outputDose10 = 0;
    int m_outputDose11 = 0;
    int m_outputDose12 = 0;
    int m_outputDose13 = 0;
    int m_outputDose14 = 0;
    int m_outputT1Fill = 0;
    int m_outputT1Drain = 0;
    int m_outputT2Fill = 0;
    int m_outputT2Drain = 0;
    int m_outputT3Fill = 0;
    int m_outputT3Drain = 0;
    int m_outputInflateFront = 0;
    int m_outputInflateBack = 0;
};

// A counter's element name in the statistics file and its accessors.
struct HistoricalCounterField
{
    // The struct holds only the pointer to the element name, not a copy of the text.
    const char *name;
    // Pointer to a const getter, called as (counters.*get)() on a HistoricalCounters object.
    int (HistoricalCounters::*get)() const;
    // Pointer to the matching setter, called as (counters.*set)(value).
    void (HistoricalCounters::*set)(int);
};

// The 74 counters in the order of the file.
extern const std::array<HistoricalCounterField, 74> HistoricalCounterFields;
