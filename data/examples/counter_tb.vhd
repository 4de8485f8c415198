-- Testbench: counts up to the limit and checks the terminal flag.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.utilities.all;

entity counter_tb is
end entity counter_tb;

architecture sim of counter_tb is
  constant PERIOD : time := 10 ns;
  signal clk      : std_logic := '0';
  signal rst      : std_logic := '1';
  signal load     : std_logic := '0';
  signal up       : std_logic := '1';
  signal data_in  : std_logic_vector(7 downto 0) := (others => '0');
  signal count    : std_logic_vector(7 downto 0);
  signal terminal : std_logic;
  signal finished : boolean := false;
begin
  clk <= not clk after PERIOD / 2 when not finished else '0';

  dut : entity work.counter
    generic map (WIDTH => 8, LIMIT => 16#0F#)
    port map (
      clk => clk, rst => rst, load => load, up => up,
      data_in => data_in, count => count, terminal => terminal
    );

  stimulus : process is
  begin
    wait for 2 * PERIOD;
    rst <= '0';
    /* count from zero to the limit */
    for i in 0 to 15 loop
      wait until rising_edge(clk);
    end loop;
    assert terminal = '1'
      report "terminal count missing at " & integer'image(to_integer(unsigned(count)))
      severity error;
    load    <= '1';
    data_in <= RESET_WORD;
    wait until rising_edge(clk);
    load <= '0';
    report "parity of reset word: " & std_logic'image(parity(RESET_WORD));
    finished <= true;
    wait;
  end process stimulus;
end architecture sim;
