#pragma once

namespace kivo {

// Speed and framing of a serial port; 9600 8N1 unless a routine says otherwise.
struct SerialSettings {
    int baudRate = 9600;
    int dataBits = 8;
    char parity = 'N'; // 'N', 'E' or 'O'
    int stopBits = 1;
};

} // namespace kivo
