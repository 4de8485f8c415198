-- A loadable up/down counter with a synchronous reset and a terminal count.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity counter is
  generic (
    WIDTH : positive := 8;
    LIMIT : natural  := 16#FF#
  );
  port (
    clk      : in  std_logic;
    rst      : in  std_logic;
    load     : in  std_logic;
    up       : in  std_logic;
    data_in  : in  std_logic_vector(WIDTH - 1 downto 0);
    count    : out std_logic_vector(WIDTH - 1 downto 0);
    terminal : out std_logic
  );
end entity counter;

architecture rtl of counter is
  signal value : unsigned(WIDTH - 1 downto 0) := (others => '0');
  /* The terminal flag is registered so that it lines up
     with the count it belongs to. */
  signal at_limit : boolean := false;
begin
  step : process (clk) is
  begin
    if rising_edge(clk) then
      if rst = '1' then
        value <= (others => '0');
      elsif load = '1' then
        value <= unsigned(data_in);
      elsif up = '1' then
        if to_integer(value) = LIMIT then
          value <= (others => '0');
        else
          value <= value + 1;
        end if;
      else
        value <= value - 1;
      end if;
      at_limit <= to_integer(value) = LIMIT - 1;
    end if;
  end process step;

  -- Old style edge detection, kept for the simulator's older libraries.
  watch : process (clk) is
    variable ticks : natural := 0;
  begin
    if clk'event and clk = '1' then
      ticks := ticks + 1;
    end if;
  end process watch;

  count    <= std_logic_vector(value);
  terminal <= '1' when at_limit else '0';
end architecture rtl;
