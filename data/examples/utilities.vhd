-- Small helpers shared by the examples.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package utilities is
  constant BUS_WIDTH  : integer := 32;
  constant RESET_WORD : std_logic_vector(7 downto 0) := x"A5";
  constant MASK       : std_logic_vector(11 downto 0) := X"0F0";
  constant PATTERN    : bit_vector(7 downto 0) := b"1010_0101";
  constant OCTAL      : bit_vector(8 downto 0) := o"777";
  constant TIMEOUT    : time := 2.5 us;
  constant SCALE      : real := 1.0e-3;
  constant BIG        : integer := 2#1111_0000#;

  type state_t is (idle, running, done);

  function parity (v : std_logic_vector) return std_logic;
  function clog2 (n : natural) return natural;
  function to_text (s : state_t) return string;
end package utilities;

package body utilities is
  function parity (v : std_logic_vector) return std_logic is
    variable p : std_logic := '0';
  begin
    for i in v'range loop
      p := p xor v(i);
    end loop;
    return p;
  end function parity;

  function clog2 (n : natural) return natural is
    variable bits : natural := 0;
    variable left : natural := n - 1;
  begin
    while left > 0 loop
      bits := bits + 1;
      left := left / 2;
    end loop;
    return bits;
  end function clog2;

  function to_text (s : state_t) return string is
  begin
    case s is
      when idle    => return "idle";
      when running => return "running (""busy"")";
      when done    => return "done";
    end case;
  end function to_text;
end package body utilities;
