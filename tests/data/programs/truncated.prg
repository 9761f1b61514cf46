<?xml version="1.0" encoding="UTF-8"?>
<program name="Something else" temperature="60" id="17" price="3" program_type="Sanitary" favorite="1" comments="Night shift">
    <phase>
        <time>20</time>
        <phase_type>WASHING</phase_type>
        <phase_name>Main 60º</phase_name>
        <temperature>60</temperature>
        <level>HIGH</level>
        <speed_washing>NORMAL</speed_washing>
        <input_hot_water>TRUE</input_hot_water>
        <water_output>D1</water_output>
        <dosage start_dosage="TARGET_TEMPERATURE" time_dosage="30" delay_dosage="5">9</dosage>
        <dosage start_dosage="SECURITY_LEVEL" time_dosage="10" delay_dosage="0">4</dosage>
        <dosage